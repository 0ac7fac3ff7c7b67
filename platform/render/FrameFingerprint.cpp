/*
 * Writes the inputs of a frame one after another into a byte string that can be compared with that
 * of another frame. frameFingerprint walks the draw list in order and, for each component of a
 * known kind, calls the add function that appends a letter for the kind and then its values.
 * Sprites, pictures, atlases and nodes go in as addresses, so a fingerprint has meaning only
 * within the running process.
 */
#include "platform/render/FrameFingerprint.h"

#include <cstring>
#include <type_traits>

#include "platform/media/Chart.h"
#include "platform/media/SkeletonView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Text.h"

namespace kav {

namespace {

class Bytes {
public:
    template <typename T>
    requires std::is_trivially_copyable_v<T> Bytes& operator<<(const T& value) {
        // Appends the value's raw bytes; for a pointer that is the address, not what it points to.
        const auto size = out_.size();
        out_.resize(size + sizeof(T));
        std::memcpy(out_.data() + size, &value, sizeof(T));
        return *this;
    }
    // The length goes first, so "ab" then "c" differs from "a" then "bc".
    Bytes& operator<<(const std::string& text) {
        *this << text.size();
        out_ += text;
        return *this;
    }
    Bytes& operator<<(const Rect& r) { return *this << r.x << r.y << r.width << r.height; }
    Bytes& operator<<(const Color& c) { return *this << c.r << c.g << c.b << c.a; }

    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

void addImage(Bytes& out, const Image& image) {
    // The name counts even though it is no pixel data: a placeholder takes its colour and label
    // from it.
    out << 'I' << image.spriteName << image.color << image.fillAmount << image.fillMethod << image.material
        << image.preserveAspect << image.sprite.get();
    // The sprite's own address would not show a change of its picture or region, so these go in
    // too.
    if (const Sprite* sprite = image.sprite.get())
        out << sprite->picture.get() << sprite->pixels.x << sprite->pixels.y << sprite->pixels.width
            << sprite->pixels.height;
}

void addText(Bytes& out, const Text& text) {
    out << 'T' << text.text << text.fontSize << text.color << text.horizontal << text.vertical << text.bold << text.wrap
        << text.richText;
}

// Focus counts because Painter appends a "|" to the text of a focused field.
void addField(Bytes& out, const InputField& field) {
    out << 'F' << field.text << field.placeholder << field.fontSize << field.color << field.placeholderColor
        << field.focused();
}

void addSkeleton(Bytes& out, const SkeletonView& skeleton) {
    out << 'S' << &skeleton.atlas() << skeleton.mask;
    for (const PoseQuad& quad : skeleton.quads()) {
        const Affine& t = quad.transform;
        out << quad.region << quad.width << quad.height << t.a << t.b << t.c << t.d << t.x << t.y;
    }
}

void addChart(Bytes& out, const Chart& chart) {
    out << 'C' << chart.horizontalViewOrigin() << chart.horizontalViewSize() << chart.verticalViewOrigin()
        << chart.verticalViewSize();
    for (const Chart::Drawn& series : chart.drawn()) {
        // The flag tells a series without a fill from one filled with a default Color; the point
        // count marks where its points end.
        out << series.style.line << series.style.thickness << series.style.fill.has_value()
            << series.style.fill.value_or(Color{}) << series.points.size();
        for (const ChartPoint& p : series.points) out << p.x << p.y;
    }
}

}  // namespace

// The result holds zero bytes, so compare it as a whole std::string, never as a C string. A new
// component kind, or a new field that Painter draws from, has to be added here as well, or a
// change in it leaves the fingerprint as it was.
std::string frameFingerprint(const Scene& scene, const std::vector<DrawItem>& items) {
    Bytes out;
    out << scene.canvas().screen.x << scene.canvas().screen.y;
    for (const DrawItem& item : items) {
        // No clip and an empty clip draw differently, hence the flag beside the rect.
        out << item.node << item.rect << item.alpha << item.clip.has_value() << item.clip.value_or(Rect{});
        for (const auto& component : item.node->components()) {
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                addImage(out, *image);
            else if (const auto* text = dynamic_cast<const Text*>(component.get()))
                addText(out, *text);
            else if (const auto* field = dynamic_cast<const InputField*>(component.get()))
                addField(out, *field);
            else if (const auto* skeleton = dynamic_cast<const SkeletonView*>(component.get()))
                addSkeleton(out, *skeleton);
            else if (const auto* chart = dynamic_cast<const Chart*>(component.get()))
                addChart(out, *chart);
        }
    }
    return out.take();
}

}  // namespace kav
