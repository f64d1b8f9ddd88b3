# cmake -DIN=<text file> -DOUT=<copy> -P crlf_text.cmake: the copy ends its lines with CR LF, as
# Windows' own editors expect.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
