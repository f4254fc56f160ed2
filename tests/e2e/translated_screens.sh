#!/usr/bin/env bash
# Pictures of every screen in German and in Chinese, both palettes, kept for review under the
# build folder (e2e_artifacts/screens_de, screens_zh_CN): the gallery renders its catalogue of
# screens offscreen in each language. Whether the texts fit is the UI suite's business; this
# keeps what a reviewer looks at.
set -euo pipefail

gallery="$KIBU_BINARY_DIR/kibu-gallery"
[[ -x $gallery ]] || { echo "SKIP: kibu-gallery not built"; exit 77; }
# Without a font that has Chinese glyphs the Chinese pictures would show empty boxes.
[[ -n $(fc-list :lang=zh 2>/dev/null) ]] || { echo "SKIP: no font with Chinese glyphs"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
for language in de zh_CN; do
  out="$KIBU_BINARY_DIR/e2e_artifacts/screens_$language"
  rm -rf "$out"
  QT_QPA_PLATFORM=offscreen "$gallery" --language "$language" "$out" 2>"$out.log" ||
    { cat "$out.log"; fail "the gallery could not render the screens in $language"; }
  for screen in timer_idle timer_working step_away welcome_back catch_up heads_up water eye_rest \
                break_1366x768 break_1920x1080 settings_timer settings_general onboarding_0 \
                onboarding_3_water stats about; do
    for palette in light dark; do
      [[ -s $out/${screen}_$palette.png ]] || fail "no ${screen}_$palette.png in $language"
    done
  done
  echo "$(ls "$out" | wc -l) pictures in $out"
done
