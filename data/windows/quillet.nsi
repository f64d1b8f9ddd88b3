; The Windows installer of Quillet, for the current user (no administrator rights asked): both
; programs, the README and the example rooms into the user's programs folder, a Start menu folder, and an
; uninstaller listed under Apps. Built by the build's installer target:
;   makensis -DVERSION=2.0.0 -DSTAGING=<folder with the three files> -DOUTFILE=<setup.exe> quillet.nsi
; 64-bit, so that it runs where 32-bit programs cannot (and under a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | STAGING | OUTFILE
  !error "VERSION, STAGING and OUTFILE must be defined"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet"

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
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillet.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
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
SectionEnd
