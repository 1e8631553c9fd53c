#!/usr/bin/env bash
# The package as a user gets it: builds it (scripts/package.sh), installs it with apt-get,
# runs the installed game headless from / with a fresh home, and removes it again; the
# machine is left as it was (the package and anything apt pulled in for it are removed,
# unless they were there before). Needs root; not part of the test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-deb: needs root (apt-get install)" >&2; exit 1; }
if dpkg-query -W -f='${Status}' mergefront 2>/dev/null | grep -q 'install ok installed'; then
  echo "check-deb: mergefront is installed already; remove it first" >&2
  exit 1
fi

deb=$("$root/scripts/package.sh" | tee /dev/stderr | tail -n 1) || { echo "check-deb: building the package failed" >&2; exit 1; }
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
# Nothing of the build in the package: only the program's own layout under /usr.
bad=$(dpkg-deb --contents "$deb" | awk '{print $NF}' |
  grep -Ev '^\./(usr/|usr/bin/|usr/bin/mergefront|usr/share/|usr/share/(mergefront|applications|icons|man|doc)(/.*)?)$' || true)
if [ -n "$bad" ]; then
  echo "check-deb: files outside the program's layout: $bad" >&2
  exit 1
fi

before=$(mktemp)
scratch=$(mktemp -d)
trap 'rm -rf "$before" "$scratch"' EXIT
dpkg-query -W -f='${Package}\n' | sort >"$before"
export DEBIAN_FRONTEND=noninteractive
status=0
apt-get install -y -qq "$deb" >/dev/null
if strings /usr/bin/mergefront | grep -F "$root"; then
  echo "check-deb: the installed program names the source tree" >&2
  status=1
fi
# From /, as a user with a fresh home: saves, caches and the log go to the home's folders.
if (cd / && env -u MERGEFRONT_ASSETS HOME="$scratch" XDG_DATA_HOME= XDG_CACHE_HOME= mergefront --headless --frames 60); then
  [ -f "$scratch/.local/share/mergefront/settings.db" ] || { echo "check-deb: no store in the home" >&2; status=1; }
  grep "assets: /usr/share/mergefront$" "$scratch/.local/share/mergefront/mergefront.log" ||
    { echo "check-deb: not the installed assets" >&2; status=1; }
  mergefront --version
else
  echo "check-deb: the installed game did not run" >&2
  status=1
fi

apt-get remove -y -qq mergefront >/dev/null
# What apt brought in for the package goes again.
added=$(comm -13 "$before" <(dpkg-query -W -f='${Package}\n' | sort) | tr '\n' ' ')
if [ -n "$added" ]; then apt-get remove -y -qq $added >/dev/null; fi
if dpkg-query -W -f='${Status}' mergefront 2>/dev/null | grep -q 'install ok installed' || [ -e /usr/bin/mergefront ] ||
  [ -e /usr/share/mergefront ]; then
  echo "check-deb: mergefront is still installed" >&2
  status=1
fi
[ $status -eq 0 ] && echo "check-deb: passed"
exit $status
