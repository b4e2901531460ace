#!/usr/bin/env bash
# Plays the whole game as tests/journeys/whole_game.drive does, in a real window (see
# scripts/window_play.sh): a new player's tutorial, then every screen that a control at home leads
# to and the way back from each, and the next day's title and start through the diary. It prints
# the folder of its screenshots; look at them.
# Usage: scripts/window_whole.sh   (about ten minutes)
set -euo pipefail
source "$(dirname "$0")/window_play.sh"

start "2026-06-10 12:00:00" first-day
play_tutorial
tap 214,119 # @tab1
shot board
tap 1014,41 # @callMaouButton
shot board-call
tap 568,320 # @BrackButon
tap 108,41 3 # @backHomeButton

# The menu: its two lists, then the shop.
tap 1083,320 # @mainMenuButton
shot menu
tap 776,246 # @subMonsterListButton
shot monster-list
tap 1094,43 # @closeMonsterList
tap 780,394 # @subItemListButton
shot item-list
tap 1094,46 # @closeItemList
open_item_shop
buy_one
tap 1014,222 # @sellModeButton
tap 172,194 # まかいパン
tap 932,564 # 売却する
tap 388,254 # @unitsUp
tap 672,465 # @dialogOk
tap 672,418 # @dialogOk
tap 568,403 # @dialogOk
shot shop-sell
tap 133,38 # もどる
tap 850,385 # @chargeButton
shot charge-age
tap 568,271 # @ageUnder16
shot charge
tap 464,545 # @closeProductPanel
tap 954,530 # @gachaButton
shot gacha
tap 926,406 # @lineUpButton
shot gacha-line-up
tap 1034,111 # @closeGachaLineUp
tap 1028,41 3 # @backHomeButton

# The options, and all that they open.
play_options
tap 978,350 3 # @diaryButton
shot diary
tap 123,196 # 1日前
tap 108,41 3 # @backHomeButton
tap 46,599 # @otherButton
tap 1060,350 3 # @collectionButton
shot collection
tap 158,258 # プニム
shot collection-card
tap 132,553 # @monsterPreviewButton
shot collection-preview
tap 1088,48 # @monsterPreviewCloseButton
tap 1028,41 # @backButton
tap 108,41 3 # @backHomeButton

# The nest: from the 部屋 medal and from the breaker.
tap 124,599 # @moveRoomButton
shot nest-map
tap 380,110 # 悪魔の巣拡張
shot nest-extension
tap 568,320 # @BrackButon
tap 568,320 # @BrackButon
nest_state
tap 568,79 # @furniture40002
tap 1084,53 # @closeNestPanel

# The friends: the list, the search, the applications, the blacklist and the chat; then a visit,
# with the post box's send form, and home.
tap 33,320 # @friendMenuButton
shot friends
tap 111,226 # 検索・申請
shot friend-search
friend_lists
tap 101,123 # @fraiendListModeButton
tap 111,177 # @tab0
tap 592,256 3 # 訪問
shot visit
tap 913,266 # @furniture40003
shot post-send
tap 937,230 # @selectItem
shot post-item
tap 1094,46 # @closeItemList
tap 937,330 # @selectZec
shot post-zec
tap 472,480 # やめる
tap 1114,131 # @closePost
tap 1074,615 3 # おうちへ

# The player's own post box and status.
tap 913,266 # @furniture40003
shot post-inbox
tap 224,160 # 履歴
shot post-history
tap 1114,102 # @closePost
tap 185,53 # @playerStatus
shot player-status
tap 634,115 # 行動規範
tap 589,276 # ぼうけん
shot player-norm
tap 734,299 # @closeDescription
tap 1004,58 # @closeStatus

# A monster's care bar: the meal's list, the outing's planner and places, its status, and the
# fusion.
tap_monster 6
play_care_lists
tap 1064,47 # @closePlaceList
tap 606,527 # @closeSelecter
tap 355,39 # @statusButton
shot monster-status
tap 766,118 # パラメータ
tap 988,258 # @addParamButton
growth_to_fusion
tap 108,41 3 # @backHomeButton

# A gacha draw from the home's medal, its reveal skipped whole; after the care bar, since the
# monster that it may give walks about the room as well.
gacha_draw
tap 1028,41 3 # @backHomeButton

# The fusion and treatment from the menu; with no monster hurt, there is none to treat.
fusion_base
tap 1094,43 # @closeMonsterList
tap 300,41 # @backButton
tap 568,340 # @treatmentSeriousButton
tap 568,403 # @dialogOk
tap 858,340 # @treatmentLightButton
tap 568,403 # @dialogOk
tap 108,41 3 # @backHomeButton

# The workshop, its recipes and their search.
tap 1083,320 # @mainMenuButton
tap 980,444 3 # @mainWorkshopButton
shot workshop
tap 918,305 # @recipeSelectButton
tap 933,498 # 検索
shot workshop-search
tap 470,462 # @closeSearch
tap 1034,40 # @closeRecipePanel
tap 133,38 3 # ホーム

# The editor: the furniture list, the looks, the rooms and the room's name and master.
layout_lists
tap 1086,208 # @roomMoveButton
tap 1084,53 # @closeNestPanel
tap 1086,130 # @roomInfoEditButton
shot layout-room-info
tap 853,40 3 # やめる

# The progress panel and the board from their icons.
tap 1092,44 # @progressIcon
shot progress
tap 868,123 # @tab0
tap 1082,58 # @closeButton
tap 1092,126 3 # @questIcon
tap 568,320 # @BrackButon
tap 363,119 # @tab2
tap 506,119 # @tab3
shot board-limited
tap 108,41 3 # @backHomeButton

life first-day

# The next day: the title's options and news first.
start_next_day
tap 1066,574 # オプション
shot title-options
tap 1082,58 # @closeButton
tap 128,78 # @noticeButton
shot title-news
tap 1086,594 # @closeWebViewBGButton
play_next_day
stop
echo "Played the whole game in a real window; screenshots in $shots"
