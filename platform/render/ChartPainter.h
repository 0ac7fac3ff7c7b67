#pragma once

#include <SDL.h>

namespace kav {

class Chart;

// Draws the chart's series inside `area`, its node rect in pixels, at `scale` pixels per canvas unit: the area
// under each line when its style fills it, then the line. Nothing is drawn outside `area`.
void paintChart(SDL_Renderer* renderer, const Chart& chart, const SDL_FRect& area, float scale, float alpha);

}  // namespace kav
