# Shared start of the end-to-end checks that drive a probe program (e2e/probes/NAME_probe.cpp)
# in a desktop session:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/probe.sh"
#   probe_prepare idle    # sets and exports $session and $probe
#   inner() { "$probe" ...; }
#   export -f inner
#   session_run inner

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

probe_prepare() {
  session="$KIBU_SOURCE_DIR/tests/e2e/tools/desktop-session"
  KIBU_E2E_SESSION=$session
  probe="$KIBU_BINARY_DIR/tests/kibu_$1_probe"
  [[ -x $probe ]] || { echo "FAIL: $probe is not built"; exit 1; }
  export probe
}
