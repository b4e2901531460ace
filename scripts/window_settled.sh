#!/usr/bin/env bash
# Plays a settled player in a real window (see scripts/window_play.sh), as ./play --player settled
# makes one: every screen that a control at home leads to and the way back from each, as the player
# finds them with a house full of things. The outing and the job that the player has under way end
# two and three minutes in, and their results are looked at too. It prints the folder of its
# screenshots; look at them.
# Usage: scripts/window_settled.sh   (about eleven minutes)
set -euo pipefail
source "$(dirname "$0")/window_play.sh"

# The care bar on the monster $1: a tap on whichever monster walks by, then the bar's arrow on to the
# next until the log says that the bar shows it.
care_on() {
  local mark
  mark=$(lines)
  tap_monster '[0-9]*'
  for _ in $(seq 15); do
    ! tail -n +"$((mark + 1))" "$log" | grep -qx "Click_monster$1" || return 0
    mark=$(lines)
    tap 1068,300 # @monsterRightArrow
  done
  fail "the care bar never showed the monster $1"
}

# Taps $1, which leads to a house, and waits until its furniture stands and the cover has gone.
tap_house() {
  local mark
  mark=$(lines)
  tap "$1" 0.5
  await "SetNode " "$mark"
  sleep 2
}

# Waits until the sandbox's clock has run $1 seconds.
until_played() {
  while [ $((SECONDS - began)) -lt "$1" ]; do sleep 0.5; done
}

# The player is made at noon, with the job ending at 12:02 and the outing at 12:03.
prepare settled "2026-06-10 12:00:00"
began=$SECONDS
start "2026-06-10 12:00:00" settled
shot title
tap_house 568,560 # @gameStartButton, after the content's download on a new device
shot home

# The outing and the job under way, on the progress panel.
tap 1092,44 # @progressIcon
shot progress-outing
tap 868,120 # 工房
shot progress-workshop
tap 1078,58 # @closeButton

# The workshop with a line busy: the recipe items, their recipes, one chosen, the support items and
# the search.
tap 1083,320 # @mainMenuButton
shot menu
tap 980,444 3 # @mainWorkshopButton
shot workshop
tap 918,304 # @recipeSelectButton
shot workshop-recipe-items
tap 700,164 # スープのレシピ
tap 933,569 # @useRecipeItem
shot workshop-recipes
tap 907,204 # 【作成】魔女のスープ
shot workshop-chosen
tap 169,613 # @supportHandle
shot workshop-support
tap 1050,141 # @changeRecipeItem
tap 933,498 # 検索
shot workshop-search
tap 470,462 # @closeSearch
tap 1034,40 # @closeRecipePanel
tap_house 133,38 # ホーム

# The board: two quests taken, its second page and its tabs.
tap 1092,126 3 # @questIcon
tap 568,320 # @BrackButon
tap 170,258 # No.2:いっしょにあそぼう
tap 854,562 # 受諾する
shot board-accept
tap 568,403 # @dialogOk
tap 142,394 # No.4:夜の見はり番
tap 854,562 # 受諾する
tap 568,403 # @dialogOk
shot board-under-way
tap 381,587 # @btnRightMove
shot board-page-2
tap 214,119 # @tab1
shot board-daily
tap 363,119 # @tab2
shot board-weekly
tap 506,119 # @tab3
shot board-limited
tap_house 108,41 # @backHomeButton
echo "home again $((SECONDS - began)) s into the sandbox's day"

# The job's result at home, then the outing's.
until_played 125
shot job-result
tap 568,403 # @dialogOk
until_played 185
shot outing-result
tap 568,435 # @dialogOk

# The menu's lists, each on its second page too.
tap 1083,320 # @mainMenuButton
tap 776,246 # @subMonsterListButton
shot monster-list
tap 651,566 # @btnRightMove
shot monster-list-2
tap 1094,43 # @closeMonsterList
tap 780,394 # @subItemListButton
shot item-list
tap 301,550 # @btnRightMove
shot item-list-2
tap 118,104 # おせわ
shot item-list-care
tap 1094,46 # @closeItemList

# The shop: its lists for ZEC and VEL, a purchase and a sale, the charge, and the gacha's kinds.
open_item_shop
tap 932,166 # @velButton
tap 558,202 # 魔王さま特製ごろごろ野菜の闇鍋シチュー
shot shop-vel
tap 823,166 # @zecButton
tap 172,202 # まかいパン
buy_one
tap 1014,222 # @sellModeButton
tap 552,454 # 魔王さま特製ごろごろ野菜の闇鍋シチュー
shot shop-sell
tap 932,564 # 売却する
tap 388,272 # @unitsUp
tap 672,483 # @dialogOk
tap 672,418 # @dialogOk
tap 568,403 # @dialogOk
tap 133,38 # もどる
tap 850,385 # @chargeButton
tap 568,271 # @ageUnder16
shot charge
tap 464,545 # @closeProductPanel
tap 954,530 # @gachaButton
shot gacha
tap 702,295 # @nextArrowButton
shot gacha-vel
tap 926,406 # @lineUpButton
shot gacha-line-up
tap 1034,111 # @closeGachaLineUp
tap 702,295 # @nextArrowButton
tap 702,295 # @nextArrowButton
shot gacha-box
tap_house 1028,41 # @backHomeButton

# The options and all that they open; the diary's days and the book's pages and card.
play_options
tap 976,350 3 # @diaryButton
shot diary
tap 123,196 # 1日前
shot diary-yesterday
tap 538,144 # 侵蝕の刻
shot diary-encroachment
tap_house 108,41 # @backHomeButton
tap 46,599 # @otherButton
tap 1058,350 3 # @collectionButton
shot collection
tap 651,573 # @btnRightMove
shot collection-2
tap 485,573 # @btnLeftMove
tap 568,258 # ヒノコドラ
shot collection-card
tap 1013,229 # @maxParamTogleButton
shot collection-card-max
tap 741,229 # @descriptionButton
shot collection-card-description
tap 583,229 # @detaileButton
tap 132,553 # @monsterPreviewButton
shot collection-preview
tap 1088,48 # @monsterPreviewCloseButton
tap 1028,41 # @backButton
tap_house 108,41 # @backHomeButton

# The friends on two pages and in the edit mode, the search, the applications both ways, the
# blacklist, the chat with a line of the player's own and the friends' channel.
tap 33,320 # @friendMenuButton
shot friends
tap 537,589 # @btnRightMove
shot friends-2
tap 627,177 # @toggleButon
shot friends-edit
tap 627,177 # @toggleButon
tap 627,177 # @toggleButon
tap 115,226 # 検索・申請
tap 403,282 # @searchIDText
xdotool type --delay 300 "23"
tap 626,282 # @searchButton
shot friend-search
tap 420,226 # 申請中
shot friend-applied
friend_lists
tap 378,550 # @chatInputField
xdotool type --delay 300 "こんばんは"
tap 604,546 # 送信
shot chat-sent
tap 115,229 # @tab1
shot chat-friends

# A visit to the first friend, whose post box takes an item and a message, shown and not sent; the
# ZEC picker; and home.
tap 105,123 # @fraiendListModeButton
tap 115,177 # @tab0
tap_house 592,256 # 訪問
shot visit
tap 913,266 # @furniture40003
shot post-send
tap 922,230 # @selectItem
shot post-item
tap 198,176 # まかいパン
tap 1003,550 # @useButton
tap 388,254 # @unitsUp
tap 672,465 # @dialogOk
tap 304,362 # @messageText
xdotool type --delay 300 "またね"
shot post-send-item
tap 568,478 # @sendButton
shot post-send-confirm
tap 464,487 # @dialogCancel
tap 1026,230 # @removeItem
tap 922,330 # @selectZec
shot post-zec
tap 472,480 # やめる
tap 1099,131 # @closePost
tap_house 1074,615 # おうちへ

# The player's own post box: the inbox's two pages and the history.
tap 962,290 # @furniture40003
tap 164,258 # いつもありがとう。
shot post-inbox
tap 308,510 # @btnRightMove
shot post-inbox-2
tap 142,510 # @btnLeftMove
tap 239,160 # 履歴
shot post-history
tap 1099,102 # @closePost

# The player's status, its norms and a norm's description.
tap 185,53 # @playerStatus
shot player-status
tap 634,115 # 行動規範
shot player-norm
tap 589,276 # ぼうけん
shot player-norm-description
tap 575,299 # @closeDescription
tap 1004,58 # @closeStatus

# ゴロタン's care bar: the meal's list, the outing's planner with a place, its status with the
# distributions and the preview, and the fusion.
care_on 7
play_care_lists
tap 231,168 # ささやきの森
shot outing-planned
tap 606,519 # @closeSelecter
tap 355,39 # @statusButton
shot monster-status
tap 766,118 # パラメータ
shot monster-status-param
tap 988,258 # @addParamButton
tap 375,254 # @hpPlus
growth_to_fusion
tap_house 108,41 # @backHomeButton

# The day's free draw from the home's medal, its reveal skipped whole.
gacha_draw
tap_house 1028,41 # @backHomeButton

# The fusion chosen and not done; the serious treatment's patients; the light one done for all.
fusion_base
tap 236,263 # ヒノコドラ
tap 988,562 # 選択
tap 826,271 # @partnerCard
tap 227,169 # ぷるりん
tap 988,562 # 選択
tap 740,435 # @selectSupportItem
tap 216,176 # なかよしリボン
tap 1003,546 # 選択
shot fusion-choice
tap 992,593 # @confirmButton
shot fusion-confirm
tap 464,403 # @dialogCancel
tap 300,41 # @backButton
tap 568,340 # @treatmentSeriousButton
tap 234,223 # @patientCard
shot treatment-patients
tap 227,169 # キノッコ
tap 988,562 # 選択
shot treatment-serious
tap 300,41 # @backButton
tap 858,340 # @treatmentLightButton
tap 1022,127 # @allSelectButton
shot treatment-light
tap 992,593 # @confirmButton
tap 672,436 2 # @dialogOk
shot treatment-done
sleep 4
shot treatment-result
tap_house 108,41 # @backHomeButton

# The editor: the furniture list, the looks and the room's name and master.
layout_lists
tap 108,382 # @furnitureListTab
tap 1086,130 # @roomInfoEditButton
shot layout-room-info
tap_house 853,40 # やめる

# The house map, with two rooms built beside the first; last, since the monsters then spread over
# the rooms.
tap 124,599 # @moveRoomButton
shot nest-map
tap 380,110 # 悪魔の巣拡張
shot nest-builder
tap 568,320 # @BrackButon
tap 568,320 # @BrackButon
shot nest-extension
tap 511,325 # 1階 1:0
tap 933,556 # @extendButton
shot nest-extend-confirm
tap 672,487 # @dialogOk
shot nest-extended
tap 568,403 # @dialogOk
shot nest-two-rooms
tap 380,110 # 悪魔の巣拡張
tap 568,320 # @BrackButon
tap 568,320 # @BrackButon
tap 339,411 # the free place at the lower left
tap 933,556 # @extendButton
tap 672,487 # @dialogOk
tap 568,403 # @dialogOk
shot nest-three-rooms
nest_state
shot home-again
stop
echo "Played a settled player's screens in a real window; screenshots in $shots"
