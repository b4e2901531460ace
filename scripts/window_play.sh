# What the scripts that play in a real window share: the release client against a sandbox of its
# own, both on fresh data (or on a player that prepare makes), under Xvfb, by mouse clicks alone;
# screenshots as they go. Sourced by scripts/window_*.sh, which it starts again under Xvfb first.
#
# The points are from the top left of the 1136 x 640 window; `where TARGET` in a drive script
# prints them. Waits are on the client's debug log where it says something (the story's commands,
# what a tap in the room reached), otherwise on the clock.
#
# The client compares each frame that it shows with a whole redraw of it; each run ends by saying
# how many frames it checked, and lists those that differed.
#
# WINDOW_SIZE=284x160 (or any size of the same shape) plays in a window of that size: the window is
# resized once it opens, and every point is scaled to it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${WINDOW_PLAY_DISPLAY:-}" ]; then
  "$root/scripts/install_packages.sh" play check
  (
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target dovra dovra-sandbox dovra-drive
  )
  exec env WINDOW_PLAY_DISPLAY=1 xvfb-run -a -s "-screen 0 1136x640x24" "$0" "$@"
fi
bin=$root/build/release/bin
size=${WINDOW_SIZE:-1136x640}
width=${size%x*} height=${size#*x}
[ $((width * 640)) -eq $((height * 1136)) ] && [ "$width" -le 1136 ] ||
  { echo "WINDOW_SIZE must have the shape of 1136x640 and be no larger, not $size" >&2; exit 2; }
folder=$(mktemp -d)
shots=$folder/shots
mkdir "$shots"
export SDL_AUDIODRIVER=none XDG_DATA_HOME=$folder
# The device's data and the sandbox's: fresh, unless prepare has filled them.
device_data=$folder/client sandbox_data=$folder/sandbox
sandbox_pid='' client_pid=''
end() {
  [ -z "$client_pid" ] || kill "$client_pid" 2>/dev/null || true
  [ -z "$sandbox_pid" ] || kill "$sandbox_pid" 2>/dev/null || true
}
trap end EXIT

fail() {
  shot failed
  [ -z "${log:-}" ] || frames
  echo "FAILED: $1 (screenshots and logs in $folder)" >&2
  exit 1
}

# The client compares each frame that it shows with a whole redraw of it (DOVRA_CHECK_FRAMES) and
# warns of each one that differs. Says how many it checked, and loudly which differed.
frames() {
  local pattern='px differ from a whole redraw' differing summary
  differing=$(grep -c -- "$pattern" "$log" || true)
  summary=$(grep -o '[0-9]* frames checked, [0-9]* of them differed' "$log" | tail -1 || true)
  if [ "$differing" -gt 0 ]; then
    echo "!!! $differing frames differed from a whole redraw in $log:" >&2
    grep -- "$pattern" "$log" | head -40 >&2
  fi
  echo "Frames of $(basename "$log" .log): ${summary:-$differing differed so far}"
}

# Fills a data folder with the player $1 (such as settled) on the game's time $2, as ./play
# --player does: the device's data in it, the sandbox's in its sandbox/. Before start.
prepare() {
  device_data=$folder/$1 sandbox_data=$folder/$1/sandbox
  "$bin/dovra-drive" --player "$1" --data-dir "$device_data" --start "$2" /dev/null \
    >"$folder/prepare.log" 2>&1 || fail "could not make the player $1"
}

# Starts the sandbox on the game's time $1, and the client against it, logging to $folder/$2.log.
start() {
  log=$folder/$2.log
  "$bin/dovra-sandbox" --port 0 --data-dir "$sandbox_data" --start "$1" \
    >"$folder/sandbox-$2.log" 2>&1 &
  sandbox_pid=$!
  for _ in $(seq 100); do
    ! grep -q 'ready at' "$folder/sandbox-$2.log" || break
    sleep 0.1
  done
  local url
  url=$(awk '/ready at/ { print $NF }' "$folder/sandbox-$2.log")
  [ -n "$url" ] || fail "the sandbox did not start"
  # The store beside the sandbox, as ./play has it, for the charge panel.
  DOVRA_CHECK_FRAMES=1 "$bin/dovra" --data-dir "$device_data" --server "$url" --verbose \
    --store-settings "$sandbox_data/client.conf" >"$log" 2>&1 &
  client_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --class dovra | head -1) ||
    fail "no window opened"
  if [ "$width" != 1136 ]; then
    xdotool windowsize --sync "$window" "$width" "$height"
    sleep 0.5
  fi
  story_from=0
  await "SetServerTime" # the title has heard from the server and takes a tap
  sleep 1
}

stop() {
  kill "$client_pid"
  wait "$client_pid" || fail "the client did not quit cleanly"
  client_pid=''
  frames
  kill "$sandbox_pid"
  wait "$sandbox_pid" || true
  client_pid='' sandbox_pid=''
}

shot_number=0
shot() {
  shot_number=$((shot_number + 1))
  import -window "${window:-root}" "$shots/$(printf %02d "$shot_number")-$1.png"
}

# The point in the window of the point $1 of the 1136 x 640 layout, rounded.
at() {
  local x=${1%,*} y=${1#*,}
  echo "$(((x * width + 568) / 1136)),$(((y * height + 320) / 640))"
}

# Usage: click X,Y [SECONDS], at a point of the window as it is.
click() {
  xdotool mousemove --window "$window" "${1%,*}" "${1#*,}"
  sleep 0.05
  xdotool click 1
  sleep "${2:-1.5}"
}

lines() { wc -l <"$log"; }

# Usage: tap X,Y [SECONDS], which then pass before the next step.
tap() { click "$(at "$1")" "${2:-1.5}"; }

# A long press that picks up what lies at $1, carried to $2 and let go there.
carry() {
  local from to
  from=$(at "$1") to=$(at "$2")
  xdotool mousemove --window "$window" "${from%,*}" "${from#*,}" mousedown 1
  sleep 0.6
  local step from_x=${from%,*} from_y=${from#*,} to_x=${to%,*} to_y=${to#*,}
  for step in $(seq 1 12); do
    xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * step / 12)) \
      $((from_y + (to_y - from_y) * step / 12))
    sleep 0.04
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 1.5
}

# Waits for the debug log to show $1 after its line $2.
await() {
  for _ in $(seq 600); do
    ! tail -n +"$((${2:-0} + 1))" "$log" | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "the log never showed: $1"
}

# Taps the story on whenever it waits for a tap, until it hands over to the player or falls
# still. The message box takes a tap anywhere.
story() {
  local tapped='' seen='' quiet=0 last number
  await "command : " "$story_from"
  for _ in $(seq 1500); do
    last=$(tail -n +"$((story_from + 1))" "$log" | grep -n '^command : ' | tail -1)
    number=${last%%:*}
    [ "$number" = "$seen" ] && quiet=$((quiet + 1)) || quiet=0
    seen=$number
    case $last in
      *'wait sub : system'*) break ;;
      *'msg sub :'*'[p]'* | *'msg sub :'*'[i]'*)
        [ "$number" = "$tapped" ] || { tapped=$number && sleep 0.3 && tap 568,320 0.1; } ;;
      *) [ $quiet -lt 30 ] || break ;;
    esac
    sleep 0.2
  done
  story_from=$(lines)
  sleep 1
}

# Waits until quest $1 is cleared: the client writes down how far the tutorial has come.
cleared() { await "\"ClearQuestID\":$1,"; }

# Taps the monster with the id $1 that walks about the room. Among two pictures of the room taken
# a moment apart, it is the largest thing that moved; the log names what a tap in the room reached.
tap_monster() {
  local point mark corner
  corner=$(at 80,130)
  local crop="$(at 960,480 | tr , x)+${corner/,/+}" disk=$((1 + 5 * width / 1136))
  for _ in $(seq 10); do
    import -window "$window" "$folder/a.png"
    sleep 0.15
    import -window "$window" "$folder/b.png"
    point=$(convert "$folder/a.png" "$folder/b.png" -compose difference -composite \
      -crop "$crop" +repage -colorspace gray -threshold 6% -morphology Dilate "Disk:$disk" \
      -define connected-components:verbose=true -connected-components 8 null: |
      awk -v left="${corner%,*}" -v top="${corner#*,}" '
        $NF ~ /255/ && $4 > best { best = $4; split($3, c, ","); x = c[1] + left; y = c[2] + top }
        END { if (best) printf "%d,%d\n", x, y }')
    [ -n "$point" ] || continue
    mark=$(lines)
    click "$point" 1
    ! tail -n +"$((mark + 1))" "$log" | grep -qx "monster$1" || return 0
  done
  fail "could not tap the monster $1"
}

# Takes the quest at $1 on the board, and reads what is said of it at home.
accept() {
  tap "$1"
  tap 854,565 # 受諾
  tap 568,403 3 # OK
  story
}

# From home with the menu closed: the board, where quest $1 is cleared, with its OK at $2.
report() {
  tap 1083,320 # メニュー
  tap 1056,80 3 # 依頼
  tap "$2"
  cleared "$1"
  shot "quest-$1-cleared"
  story
}

# From home: the options and all that they open, back to the options.
play_options() {
  tap 46,599 # @otherButton
  shot options
  tap 896,350 # @optionSettingButton
  shot settings
  tap 381,104 # コメント設定
  shot settings-comments
  tap 964,125 # @closeOption
  tap 814,350 4 # @helpButton, which loads the help over the home
  shot help
  tap 678,464 2 # 次へ
  tap 964,187 3 # @HelpSceneCloseButton
  tap 732,350 3 # @newsButton
  shot news
  tap 1086,594 # @closeWebViewBGButton
  tap 921,424 3 # 利用規約
  shot terms
  tap 1086,594 # @closeWebViewBGButton
  tap 921,498 # お問い合わせ
  shot support
  tap 463,445 # @closeSupport
}

# From a monster's care bar: the meal's list, and the outing's planner with its places and their
# conditions; it ends on the place list.
play_care_lists() {
  shot care
  tap 466,570 # @mealButton
  shot meal
  tap 1094,46 # @closeItemList
  tap 670,570 # @goOutButton
  shot outing
  tap 629,269 # @placeSelectButton
  shot places
  tap 235,219 # 条件
  shot place-conditions
  tap 568,469 # @closeConditions
}

# From the menu: the shop, and its item list for ZEC with まかいパン chosen.
open_item_shop() {
  tap 980,196 3 # @mainShopButton
  shot shop
  tap 746,530 # @itemShopButton
  tap 172,198 # まかいパン
  shot shop-items
}

# Buys one more than the number offered of the item chosen in the shop, through its number and
# confirmation dialogs.
buy_one() {
  tap 932,564 # 購入する
  tap 388,254 # @unitsUp
  shot shop-number
  tap 672,465 # @dialogOk
  shot shop-confirm
  tap 672,403 # @dialogOk
  tap 568,403 # @dialogOk
}

# From the friend list: the applications waiting, the blacklist and the chat.
friend_lists() {
  tap 546,226 # 承認待ち
  shot friend-approval
  tap 115,278 # ブラックリスト
  shot blacklist
  tap 263,120 # チャット
  shot chat
}

# From a monster's growth points: the experience's, the preview, and on to the fusion from the
# care bar.
growth_to_fusion() {
  shot growth
  tap 1044,136 # @closeStrengthen
  tap 988,202 # @addExpButton
  shot experience
  tap 1044,126 # @closeStrengthen
  tap 268,540 # 拡大
  shot monster-preview
  tap 1088,48 # @monsterPreviewCloseButton
  tap 1084,61 # @closeMonsterStatus
  tap 781,63 3 # 融合
  shot fusion-from-care
}

# From home: a draw from the gacha's medal, its reveal skipped whole, and its results closed.
gacha_draw() {
  tap 202,599 3 # @gachaButton
  tap 926,562 # @onePlayButtun
  tap 672,418 4 # @dialogOk: the skip is offered 3 s into the reveal
  shot gacha-reveal
  tap 1010,589 2 # @skipAllButton
  shot gacha-results
  tap 1034,83 # @closeGachaResult
}

# From home: the fusion, with the base monster's picker open.
fusion_base() {
  tap 1083,320 # @mainMenuButton
  tap 956,320 3 # @mainFusionButton
  shot fusion-home
  tap 278,340 # @fusionButton
  tap 310,271 # @baseCard
  shot fusion-base
}

# From home: the editor, its furniture list and its looks.
layout_lists() {
  tap 1083,320 # @mainMenuButton
  tap 1056,560 3 # @mainLayoutButton
  shot layout
  tap 108,618 # @furnitureListTab
  shot layout-list
  tap 70,441 # @switchListButton
  shot layout-looks
}

# From the house map: the nest's state, a room function's panel, and the map closed.
nest_state() {
  tap 592,110 # 巣の状態
  shot nest-state
  tap 316,225 # スタミナ回復
  shot room-function
  tap 110,72 # 戻る
  tap 1084,53 # @closeNestPanel
}

# Keeps the player's life in days as the home screen shows it.
life() {
  local corner
  corner=$(at 258,52)
  import -window "$window" -crop "$(at 100,40 | tr , x)+${corner/,/+}" "$folder/life-$1.png"
}

# From the title of a new device to the last quest reported on the board: the whole tutorial, as
# tests/journeys/steps/tutorial.drive plays it.
play_tutorial() {
  shot title
  tap 568,560 3 # ゲームスタート
  tap 672,436 1 # the terms
  shot terms-accepted
  story
  shot make-player
  tap 998,591 # 決定
  tap 514,320 # the name's field
  # One character at a time: xdotool borrows a key for each, and a fast stream loses some.
  xdotool type --delay 300 "ルシア"
  sleep 0.5
  tap 672,437 # OK
  tap 998,591 # 転生
  shot make-player-confirm
  tap 672,403 8 # OK, and the reincarnation's show
  shot make-player-result
  tap 744,455 2 # 次へ
  story
  shot home
  cleared 0

  # The first: a summons.
  tap 1083,320 # メニュー
  tap 1056,80 3 # 依頼
  shot board-1
  accept 154,190 # 入門1:はじめての使役
  tap 1083,320 # メニュー
  tap 776,246 # 使役
  tap 218,169 # プニム
  tap 988,566 # 使役する
  shot summoned
  tap 568,403 # OK
  story
  tap 1056,80 3 # 依頼
  tap 568,452 # OK
  cleared 1
  shot quest-1-cleared
  story

  # The second: a meal.
  accept 145,190 # 入門2:ごはんの時間
  shot quest-2
  tap_monster 6
  tap 466,570 # ごはん
  tap 198,176 # まかいパン
  tap 1003,550 # あげる
  story
  tap 1052,512 # the care bar away
  report 2 568,452

  # The third: an outing to the back garden, first looked at from the care bar.
  accept 173,190 # 入門3:はじめてのおでかけ
  shot quest-3
  tap_monster 6
  tap 466,570 # ごはん
  tap 867,176 # ほねつき肉
  tap 1003,550
  tap 670,570 # おでかけ
  tap 629,265 # おでかけ場所をえらぶ
  shot places
  tap 1064,47 # the list away
  tap 606,527 # and the set-up
  tap 1052,512
  tap 1083,320
  tap 1056,80 3
  tap 173,190
  tap 854,565
  shot cannot-cancel
  tap 568,403
  tap 108,41 3 # home
  story
  tap_monster 6
  tap 670,570
  tap 629,269 # the place
  tap 231,168 # おうちの裏庭
  tap 838,519 # おでかけする
  story
  tap 1092,44 8 # 進行, where it comes home
  shot back-home
  tap 568,418 # OK
  story
  tap 1082,58 # 閉じる
  report 3 568,470

  # The fourth: the candlestick from the workshop.
  accept 164,190 # 入門4:工房でものづくり
  tap 1083,320
  tap 980,444 3 # 工房
  tap 918,305 # the recipe
  tap 347,175
  tap 933,569
  tap 918,215
  tap 918,585 # 作成開始
  tap 672,471
  shot workshop-started
  tap 568,403 3
  story
  tap 1092,44 # 進行
  tap 868,123 # the workshop's tab
  shot workshop-progress
  sleep 75
  shot workshop-done
  tap 568,403
  story
  tap 1082,58
  report 4 568,435

  # The fifth: the candlestick from the list into the room, and the save.
  accept 154,190 # 入門5:部屋をかざろう
  tap 1083,320
  tap 1056,560 3 # 模様替え
  tap 108,618 2 # the furniture list
  shot layout
  carry 151,574 568,540 # ゆらめく燭台
  shot placed
  tap 468,580 # OK
  tap 1030,43 3 # 保存
  story
  report 5 568,470
  await '"EndTutorial":true'
}

# The next day, on the same data, from home with the life kept as "first-day": the sandbox's time
# sets the client's.
start_next_day() {
  stop
  start "2026-06-11 12:30:00" next-day
}

# From the title of the next day: the first start of the day opens the diary; its bonus is a day
# of life.
play_next_day() {
  tap 568,560 8 # ゲームスタート, and the first start of the day opens the diary
  shot diary
  tap 108,41 # ホーム
  await 'inappinfo' # お知らせ
  sleep 1
  shot login-bonus
  tap 1000,42 # 閉じる
  shot next-day
  life next-day
  changed=$(compare -metric AE "$folder/life-first-day.png" "$folder/life-next-day.png" null: \
    2>&1 || true)
  [ "$changed" != 0 ] || fail "the next day brought no bonus"
}
