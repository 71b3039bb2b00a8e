# Sourced by the Wine test scripts that install: running NAME... tells whether a process of one
# of those names is running in the prefix; settle ends the calculator that an installation
# started and waits, bounded, until it, a batch file and any uninstaller of an earlier step have
# all ended. The calculator is waited for too: ending its window only asks it to go, and an
# uninstaller started while it is still going finds KSV.exe in use.
# The script sets awaiter (AwaitAnswering.exe) and forms (AwaitForms.exe).

running() { [[ -n $(wine "$awaiter" --running "$@" 2>/dev/null) ]]; }

settle() {
  running KSV.exe && wine "$forms" --end KSV.exe MainForm >/dev/null 2>&1
  for _ in $(seq 100); do
    running KSV.exe cmd.exe RKSVP.EXE 'KestrovaRemove-*' || return 0
    sleep 0.2
  done
}
