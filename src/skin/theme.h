#pragma once

#include "platform/geometry.h"

// Every colour and text size of the game's screens. Layouts name these and have none of their own.
namespace dovra::skin {

inline constexpr Color kInk = Color::Hex(0x241532);
inline constexpr Color kNight = Color::Hex(0x2f1b45);
inline constexpr Color kPlum = Color::Hex(0x4a2a66);
inline constexpr Color kViolet = Color::Hex(0x7a4fa3);
inline constexpr Color kParchment = Color::Hex(0xf7ead0);
inline constexpr Color kGold = Color::Hex(0xe8b84a);
inline constexpr Color kDarkGold = Color::Hex(0xb07f24);
inline constexpr Color kEmber = Color::Hex(0xf2683c);
inline constexpr Color kTeal = Color::Hex(0x3fb5a8);
inline constexpr Color kLeaf = Color::Hex(0x7cc05a);
inline constexpr Color kRose = Color::Hex(0xee7f9d);
inline constexpr Color kSky = Color::Hex(0x6aa9e9);

struct TextLook {
  // What the text stands on. Each keeps the colours of tags readable in its own way.
  enum class Ground { Paper, Dark, Art };

  float size;
  bool bold;
  Color color;
  Ground ground;
};

// On parchment.
inline constexpr TextLook kHeading{28, true, kPlum, TextLook::Ground::Paper};
inline constexpr TextLook kBody{24, false, kInk, TextLook::Ground::Paper};
inline constexpr TextLook kSpeech{27, false, kInk, TextLook::Ground::Paper};
inline constexpr TextLook kStrong{24, true, kInk, TextLook::Ground::Paper};
inline constexpr TextLook kSmall{19, false, kInk, TextLook::Ground::Paper};
inline constexpr TextLook kSmallStrong{19, true, kInk, TextLook::Ground::Paper};
inline constexpr TextLook kCaption{18, true, Color::Hex(0x735a78), TextLook::Ground::Paper};
inline constexpr TextLook kFine{15, true, kCaption.color, TextLook::Ground::Paper};
inline constexpr TextLook kWarning{20, true, Color::Hex(0xc2321c), TextLook::Ground::Paper};
inline constexpr TextLook kNumeral{44, true, kInk, TextLook::Ground::Paper};
// On plates and other dark ground.
inline constexpr TextLook kLight{24, false, kParchment, TextLook::Ground::Dark};
inline constexpr TextLook kLightStrong{22, true, kParchment, TextLook::Ground::Dark};
inline constexpr TextLook kLightSmall{17, true, kParchment, TextLook::Ground::Dark};
inline constexpr TextLook kGoldSmall{17, true, kGold, TextLook::Ground::Dark};
// Outlined, for buttons, gauges and pictures.
inline constexpr TextLook kProclamation{64, true, kParchment, TextLook::Ground::Art};
inline constexpr TextLook kBanner{38, true, kGold, TextLook::Ground::Art};
inline constexpr TextLook kTitle{27, true, kParchment, TextLook::Ground::Art};
inline constexpr TextLook kOutlined{23, true, kWhite, TextLook::Ground::Art};
inline constexpr TextLook kOutlinedSmall{17, true, kWhite, TextLook::Ground::Art};

inline constexpr float kSpacing = 12;

}  // namespace dovra::skin
