/*
 * Paints chapter backgrounds, standing speakers and story covers out of gradients, ellipses and
 * rectangles. Each function seeds one generator with the name or story id and takes its colours,
 * sizes and positions from it, so the picture follows from the name. Shapes are painted from back
 * to front, and later ones hide the edges of earlier ones, so the order of the calls is part of
 * the picture.
 */
#include "content/tool/ContentArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/tool/SeededRandom.h"
#include "platform/log/Log.h"
#include "platform/render/TextPicture.h"

namespace kav {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// A horizon line from a few seeded waves around `baseY`.
struct Ridge {
    float baseY = 0, amplitude = 0;
    float frequency[3]{}, phase[3]{};

    Ridge(SeededRandom& random, float base, float height) : baseY(base), amplitude(height) {
        for (int i = 0; i < 3; ++i) {
            // Later waves are quicker, and operator() divides them by the same i + 1, so they add
            // finer and lower detail.
            frequency[i] = random.between(0.5f, 3.0f) * static_cast<float>(i + 1);
            phase[i] = random.unit() * kTurn;
        }
    }

    float operator()(int x) const {
        const float t = static_cast<float>(x) / kBackgroundWidth;
        float y = 0;
        for (int i = 0; i < 3; ++i) y += std::sin(t * frequency[i] * kTurn + phase[i]) / static_cast<float>(i + 1);
        // Rows count downwards, so subtracting makes a positive wave a hill. The three waves sum
        // to at most 1 + 1/2 + 1/3, so the line stays within about 1.83 amplitudes of baseY.
        return baseY - amplitude * y;
    }
};

void drawSkyline(Picture& picture, SeededRandom& random, float groundY, Colour colour) {
    for (int x = 0; x < picture.width;) {
        const int width = 60 + random.below(140);
        const int height = 120 + random.below(420);
        // A building is 8 pixels narrower than its step, which leaves a gap: a step of 100 paints
        // 92. The extra row of height reaches the ground line, and fillRect trims a last building
        // that passes the right edge.
        fillRect(picture, x, static_cast<int>(groundY) - height, width - 8, height + 1, colour);
        x += width;
    }
}

}  // namespace

Picture drawBackground(std::string_view name) {
    // All later choices draw from this one generator, so adding or moving a draw changes
    // everything that follows it for every name.
    SeededRandom random(name);
    const float hue = random.unit();
    const bool night = random.below(3) == 0;
    const Colour skyTop = colourFromHsv(hue, 0.55f, night ? 0.18f : 0.75f);
    const Colour skyLow = colourFromHsv(hue + 0.08f, 0.35f, night ? 0.35f : 0.98f);
    const float horizon = random.between(1100.0f, 1500.0f);

    Picture picture = blankPicture(kBackgroundWidth, kBackgroundHeight, skyTop);
    fillVerticalGradient(picture, 0, static_cast<int>(horizon), skyTop, skyLow);
    const Colour light = night ? Colour{235, 235, 215, 255} : colourFromHsv(0.12f, 0.5f, 1.0f);
    const float lightX = random.between(300.0f, 1620.0f);
    // The halo below has radius 260, so with this limit it ends at least 90 pixels above the
    // horizon.
    const float lightY = random.between(250.0f, horizon - 350.0f);
    // The faint halo goes under the solid disc.
    fillEllipse(picture, lightX, lightY, 260, 260, Colour{light.r, light.g, light.b, 60});
    fillEllipse(picture, lightX, lightY, 140, 140, light);

    const int layers = 2 + random.below(2);
    for (int layer = 0; layer < layers; ++layer) {
        // Grows from the far layer to the near one: two layers give 1/3 and 2/3. Their base lines
        // then lie about 173 and 87 pixels above the horizon with amplitudes of 80 and 40, and the
        // nearer is darker, so the far hills show behind it.
        const float depth = static_cast<float>(layer + 1) / static_cast<float>(layers + 1);
        const Colour hill =
            colourFromHsv(hue + 0.3f + 0.05f * layer, 0.45f, (night ? 0.3f : 0.7f) * (1.0f - 0.5f * depth));
        fillBelow(picture, Ridge(random, horizon - 260.0f * (1.0f - depth), 120.0f * (1.0f - depth)), hill);
    }
    if (random.below(2) == 0)
        drawSkyline(picture, random, horizon, colourFromHsv(hue + 0.5f, 0.2f, night ? 0.12f : 0.35f));

    const Colour groundTop = colourFromHsv(hue + 0.55f, 0.5f, night ? 0.25f : 0.6f);
    const Colour groundLow = mix(groundTop, Colour{0, 0, 0, 255}, 0.6f);
    // Painted last: fillBelow runs the hills down to the bottom edge, and the ground has to cover
    // them from the horizon on.
    fillVerticalGradient(picture, static_cast<int>(horizon), kBackgroundHeight, groundTop, groundLow);
    return picture;
}

Picture drawSpeaker(std::string_view name) {
    SeededRandom random(name);
    Picture picture = blankPicture(kSpeakerWidth, kSpeakerHeight, Colour{0, 0, 0, 0});
    const Colour outfit = colourFromHsv(random.unit(), 0.6f, random.between(0.4f, 0.85f));
    const Colour skin =
        colourFromHsv(random.between(0.04f, 0.1f), random.between(0.3f, 0.6f), random.between(0.45f, 0.95f));
    const Colour hair = colourFromHsv(random.between(0.0f, 0.15f), 0.6f, random.between(0.1f, 0.6f));
    const float centre = kSpeakerWidth / 2.0f;
    // Half the width of the torso. The legs follow from it: 200 gives a block 220 wide, starting
    // 110 left of the centre.
    const float shoulders = random.between(190.0f, 260.0f);

    fillRect(picture, static_cast<int>(centre - shoulders * 0.55f), 1500, static_cast<int>(shoulders * 1.1f), 775,
             mix(outfit, Colour{0, 0, 0, 255}, 0.35f));
    // Reaches from row 830 to 1670 and so hides the top of the legs, which start at 1500.
    fillEllipse(picture, centre, 1250, shoulders, 420, outfit);
    // Head and torso only touch at row 830; the neck, from 760 to 920, joins them. It is painted
    // over the torso and under the head.
    fillRect(picture, static_cast<int>(centre - 45), 760, 90, 160, skin);
    fillEllipse(picture, centre, 620, 170, 210, skin);
    fillEllipse(picture, centre, 500, 185, 120, hair);
    fillEllipse(picture, centre - 60, 630, 18, 24, Colour{40, 30, 30, 255});
    fillEllipse(picture, centre + 60, 630, 18, 24, Colour{40, 30, 30, 255});
    return picture;
}

Picture drawCover(std::string_view storyId, Colour coverColour, Colour accentColour, int width, int height,
                  const std::string& title) {
    SeededRandom random(storyId);
    Picture picture = blankPicture(width, height, coverColour);
    fillVerticalGradient(picture, 0, height, coverColour, mix(coverColour, Colour{0, 0, 0, 255}, 0.55f));
    // The shorter side sets the size of the circles, so they fit both upright and wide covers.
    const float unit = static_cast<float>(std::min(width, height));
    for (int i = 0; i < 5; ++i) {
        const float radius = unit * random.between(0.1f, 0.35f);
        fillEllipse(picture, random.unit() * width, random.unit() * height, radius, radius,
                    Colour{accentColour.r, accentColour.g, accentColour.b, 90});
    }
    // With a height of 600 a band is 100: the accent band covers rows 400 to 499 and the title
    // band 500 to 599. Both are measured from the bottom, so a remainder of the division is left
    // above them.
    const int band = height / 6;
    // The title sits on a dark band below the accent one, in the accent colour.
    const int titleTop = height - band;
    fillRect(picture, 0, height - band * 2, width, band, Colour{accentColour.r, accentColour.g, accentColour.b, 200});
    fillRect(picture, 0, titleTop, width, band, Colour{0, 0, 0, 140});
    fillEllipse(picture, width * 0.5f, height * 0.4f, unit * 0.22f, unit * 0.22f, accentColour);
    // Three tenths of the band, but at least 12: a band of 100 gives 30, and a band of 30 gives 12
    // instead of 9.
    const int textSize = std::max(12, band * 3 / 10);
    auto lettering = renderTextPicture(title, textSize, true, Color{accentColour.r, accentColour.g, accentColour.b, 255},
                                       width * 9 / 10);
    // A title that cannot be rendered is logged and the cover is returned without it, so the
    // caller gets a picture either way.
    if (!lettering) {
        Log::warning("cover " + std::string(storyId) + " without its title: " + lettering.error());
        return picture;
    }
    // Centres the lettering in the title band by its real size, which is known only after
    // rendering.
    drawPicture(picture, *lettering, (width - lettering->width) / 2, titleTop + (band - lettering->height) / 2);
    return picture;
}

}  // namespace kav
