#pragma once

#include "platform/ui/Geometry.h"

// The colours the chart games' panels (the stock market, instant trading) share.
namespace kav::ChartPanelColors {

inline constexpr Color kPage = Color::rgb(0x0E1A30);
inline constexpr Color kCard = Color::rgb(0x1B2A4A);
inline constexpr Color kControl = Color::rgb(0x2C3E66);
inline constexpr Color kInk = Color::rgb(0xF4F1EA);
inline constexpr Color kQuiet = Color::rgb(0xB8C4DD);
inline constexpr Color kGold = Color::rgb(0xF2C14E);
inline constexpr Color kDarkInk = Color::rgb(0x1B2A4A);
inline constexpr Color kChartLine = Color::rgb(0x7FD1FF);

}  // namespace kav::ChartPanelColors
