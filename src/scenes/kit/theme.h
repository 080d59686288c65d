#pragma once

#include "engine/scene/color.h"

/// The look that all menus share: a bright toy box on deep indigo. Lengths are canvas units, which are pixels at
/// 1920 x 1080. The frames and icons themselves are in content/sprites/.
namespace tussel::Theme {

// Grounds, from the darkest up
/// Outlines.
constexpr Color INK = Color::Hex(0x16123A);
constexpr Color NIGHT = Color::Hex(0x1E1B4B);
/// Sunken areas: lists, fields and the empty part of a bar.
constexpr Color WELL = Color::Hex(0x262166);
constexpr Color INDIGO = Color::Hex(0x3730A3);
constexpr Color PANEL = Color::Hex(0x4F46DC);
/// What lies on a panel.
constexpr Color RAISED = Color::Hex(0x7377FA);

// Accents
/// The one main action of a page.
constexpr Color GOLD = Color::Hex(0xFBBF24);
/// Gains, and saying yes.
constexpr Color GREEN = Color::Hex(0x34D399);
/// Friends, and ordinary actions.
constexpr Color BLUE = Color::Hex(0x38BDF8);
/// Foes, and closing or giving up.
constexpr Color RED = Color::Hex(0xF43F5E);
constexpr Color PURPLE = Color::Hex(0xB565FB);
constexpr Color ORANGE = Color::Hex(0xFB923C);
constexpr Color SLATE = Color::Hex(0x94A3B8);

constexpr Color TEXT = Color::WHITE;
constexpr Color TEXT_MUTED = Color::Hex(0xC7D2FE);
/// Over the page behind a popup.
constexpr Color SHADE = Color::Hex(0x0D0A26, 0.58f);

// Sizes of text
constexpr float TEXT_SMALL = 28;
constexpr float TEXT_BODY = 34;
constexpr float TEXT_LABEL = 40;
constexpr float TEXT_HEADING = 64;
constexpr float TEXT_TITLE = 112;

/// Margins and gaps are multiples of this.
constexpr float GRID = 24;
/// The least that a finger can be asked to hit.
constexpr float TOUCH = 96;
/// The darker edge along the bottom of a panel. What should look centred sits half of this higher.
constexpr float LIP = 12;
/// What Ui::Header takes from the top of a page.
constexpr float HEADER_HEIGHT = 144;

constexpr Color Darker(Color color, float amount) {
    return color * (1 - amount) + INK.WithAlpha(color.A) * amount;
}

constexpr Color Lighter(Color color, float amount) {
    return color * (1 - amount) + Color::WHITE.WithAlpha(color.A) * amount;
}

} // namespace tussel::Theme
