; The Windows installer of Quillet, for the current user (no administrator rights asked): both
; programs, the README and the example rooms into the user's programs folder, a Start menu folder,
; the room file type, and an uninstaller listed under Apps with the program's icon, version and
; size. Built by the build's installer target:
;   makensis -DVERSION=2.0.0 -DSTAGING=<folder with the three files> -DOUTFILE=<setup.exe> quillet.nsi
; 64-bit, so that it runs where 32-bit programs cannot (and under a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | STAGING | OUTFILE
  !error "VERSION, STAGING and OUTFILE must be defined"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet"
; The room file type, registered for this user only (HKCU\Software\Classes). Windows finds a
; file's type by its last extension alone, so *.room.toml is known to it as .toml: room files get
; a type of their own (ROOM_PROGID) that Quillet opens, offered for .toml files under "Open with",
; and made the default for .toml only where no other program has claimed it, so that other TOML
; files keep the program they had.
!define CLASSES "Software\Classes"
!define ROOM_PROGID "Quillet.RoomFile"
!define ROOM_EXTENSION ".toml"

!include "FileFunc.nsh"
!include "Integration.nsh"

Name "Quillet ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quillet"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel user
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quillet"
VIAddVersionKey "CompanyName" "Hollowfen Software"
VIAddVersionKey "LegalCopyright" "Hollowfen Software"
VIAddVersionKey "FileDescription" "Quillet ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quillet"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGING}/quillet.exe"
  File "${STAGING}/quillet-gen.exe"
  File "${STAGING}/README.txt"
  SetOutPath "$INSTDIR\examples"
  File "${STAGING}/examples/*.room.toml"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Quillet"
  ; Started from the Start menu, the window writes its define name list into the folder it starts
  ; in: the user's documents.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Quillet\Quillet.lnk" "$INSTDIR\quillet.exe"
  CreateShortcut "$SMPROGRAMS\Quillet\Read me.lnk" "$INSTDIR\README.txt"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quillet ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Hollowfen Software"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillet.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Apps shows the size of what was installed, in KB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  WriteRegStr HKCU "${CLASSES}\${ROOM_PROGID}" "" "Quillet room file"
  WriteRegStr HKCU "${CLASSES}\${ROOM_PROGID}\DefaultIcon" "" "$INSTDIR\quillet.exe,0"
  WriteRegStr HKCU "${CLASSES}\${ROOM_PROGID}\shell\open\command" "" '"$INSTDIR\quillet.exe" "%1"'
  WriteRegStr HKCU "${CLASSES}\${ROOM_EXTENSION}\OpenWithProgids" "${ROOM_PROGID}" ""
  WriteRegStr HKCU "${CLASSES}\Applications\quillet.exe\shell\open\command" "" '"$INSTDIR\quillet.exe" "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\quillet.exe\SupportedTypes" "${ROOM_EXTENSION}" ""
  ReadRegStr $0 HKCR "${ROOM_EXTENSION}" ""
  StrCmp $0 "" 0 +2
    WriteRegStr HKCU "${CLASSES}\${ROOM_EXTENSION}" "" "${ROOM_PROGID}"
  ${NotifyShell_AssocChanged}
SectionEnd

; The user's saved settings and define names are the user's: the uninstaller leaves them.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quillet\Quillet.lnk"
  Delete "$SMPROGRAMS\Quillet\Read me.lnk"
  RMDir "$SMPROGRAMS\Quillet"
  Delete "$INSTDIR\quillet.exe"
  Delete "$INSTDIR\quillet-gen.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\examples\*.room.toml"
  RMDir "$INSTDIR\examples"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The room file type goes, and .toml keeps whatever another program set for it.
  DeleteRegKey HKCU "${CLASSES}\${ROOM_PROGID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\quillet.exe"
  DeleteRegValue HKCU "${CLASSES}\${ROOM_EXTENSION}\OpenWithProgids" "${ROOM_PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${ROOM_EXTENSION}\OpenWithProgids"
  ReadRegStr $0 HKCU "${CLASSES}\${ROOM_EXTENSION}" ""
  StrCmp $0 "${ROOM_PROGID}" 0 +2
    DeleteRegValue HKCU "${CLASSES}\${ROOM_EXTENSION}" ""
  DeleteRegKey /ifempty HKCU "${CLASSES}\${ROOM_EXTENSION}"
  ${NotifyShell_AssocChanged}
SectionEnd
