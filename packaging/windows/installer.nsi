; The Windows installer of VarnokDataExporter, built with makensis:
;   makensis -DVERSION=<the version, as in CMakeLists.txt>
;            -DSOURCE_DIR32=<folder with the 32-bit program files>
;            -DSOURCE_DIR64=<folder with the 64-bit program files>
;            -DICON_FILE=<icon.ico> -DOUT_FILE=<setup.exe> installer.nsi
; The installer is a 32-bit program, so it starts on every Windows; it carries both builds and
; installs the 64-bit programs on 64-bit (x64) Windows, the 32-bit ones elsewhere (32-bit Windows,
; and Windows on ARM, which runs x86 programs in every version). It installs for the current user
; only (no administrator rights, nothing outside the user's profile): the program, a Start menu
; shortcut, "Open with" for .rdt files through its own ProgID, and an uninstaller in the list of
; installed programs. /S installs silently.
Unicode true
Target x86-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!ifndef SOURCE_DIR32
  !error "SOURCE_DIR32 must name the folder with the 32-bit program files"
!endif
!ifndef SOURCE_DIR64
  !error "SOURCE_DIR64 must name the folder with the 64-bit program files"
!endif
!ifndef ICON_FILE
  !error "ICON_FILE must name the program's icon"
!endif
!ifndef VERSION
  !error "VERSION must give the program's version (four numbers, as CMakeLists.txt has it)"
!endif
!ifndef OUT_FILE
  !define OUT_FILE "VarnokDataExporter-${VERSION}-setup.exe"
!endif

!define NAME "VarnokDataExporter"
!define PROGID "VarnokDataExporter.rdt"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define APP_KEY "Software\Classes\Applications\${NAME}.exe"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

Name "${NAME}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey "ProductName" "VarnokDataExporter Application"
VIAddVersionKey "FileDescription" "VarnokDataExporter Setup"
VIAddVersionKey "FileVersion" "1, 0, 0, 1"
VIAddVersionKey "ProductVersion" "1, 0, 0, 1"
VIAddVersionKey "LegalCopyright" "The VarnokDataExporter authors"

!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${NAME}.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The program files of one build.
!macro ProgramFiles DIR
  File "${DIR}\${NAME}.exe"
  File "${DIR}\${NAME}.com"
  File /nonfatal "${DIR}\README.txt"
  File /nonfatal "${DIR}\LICENSE.txt"
!macroend

; The 64-bit registry view on 64-bit Windows, as a 64-bit program would write.
Function .onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "Program"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  ; The 64-bit programs where they run natively: x64 Windows.
  ${If} ${RunningX64}
  ${AndIfNot} ${IsNativeARM64}
    !insertmacro ProgramFiles "${SOURCE_DIR64}"
  ${Else}
    !insertmacro ProgramFiles "${SOURCE_DIR32}"
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${NAME}.exe" "" "$INSTDIR\${NAME}.exe" 0

  ; "Open with" for .rdt files: our own ProgID, listed under OpenWithProgids. The default of
  ; .rdt is never written, so whatever opens .rdt files today keeps doing so.
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Radio Data File"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${NAME}.exe,0"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${NAME}.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\.rdt\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${APP_KEY}" "FriendlyAppName" "${NAME}"
  WriteRegStr HKCU "${APP_KEY}\SupportedTypes" ".rdt" ""
  WriteRegStr HKCU "${APP_KEY}\shell\open\command" "" '"$INSTDIR\${NAME}.exe" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The VarnokDataExporter authors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" 2048

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\${NAME}.exe"
  Delete "$INSTDIR\${NAME}.com"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"  ; only when nothing else is installed there
  Delete "$SMPROGRAMS\${NAME}.lnk"

  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegValue HKCU "Software\Classes\.rdt\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.rdt\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.rdt"
  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Classes\Applications"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
