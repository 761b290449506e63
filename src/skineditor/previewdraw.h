#pragma once
// The pieces every page's preview is drawn with: the scene that collects what to draw and sizes
// the picture to it, and the common placements. Shared by the preview files of the editor only.
#include "skin/skindraw.h"
#include "skin/skingrid.h"
#include "skin/skinpicture.h"
#include "skineditor/previewscene.h"

#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace tlv::preview {

// A label's background colour (the face colour of the classic scheme).
inline const QColor kLabelBackground(0xD4, 0xD0, 0xC8);
inline constexpr int kShift = kPreviewOrigin.x();

inline Image decoded(const SkinImage& image) {
    try {
        return decodePicture(image.picture);
    } catch (const PictureError&) {
        return {}; // a damaged picture shows as none
    }
}

// How a text meets the edge of its box: cut there, ended with an ellipsis, or wrapped into
// lines with an ellipsis after the last that fits.
enum class Fit { cut, ellipsis, wrap };

// The preview as a list of things to draw, sized to what they cover before any is drawn.
class Scene {
public:
    explicit Scene(const PreviewState& state) : state_(state) {}

    void picture(QPoint at, const QImage& image) {
        if (image.isNull()) return;
        add(QRect(at, image.size()), [at, image](QPainter& p) { p.drawImage(at, image); });
    }
    void stretched(const QRect& box, const QImage& image) {
        if (box.isEmpty()) return;
        add(box, [box, image](QPainter& p) { p.drawImage(box, image); });
    }
    void bar(const SkinProgressBar& bar, int percent) {
        const QRect box(bar.left, bar.top, bar.width, bar.height);
        handle(box, bar);
        if (box.isEmpty()) return;
        const QColor colour = skinColor(bar.barColor);
        add(box, [box, colour, percent](QPainter& p) {
            p.fillRect(box, Qt::white);
            p.fillRect(QRect(box.left(), box.top(), box.width() * percent / 100, box.height()), colour);
        });
    }
    // A label sized to its text at the skin place plus the shift.
    void label(const SkinLabel& label, const QString& text) {
        const QFont font = skinFont(label.font);
        const QFontMetrics metrics(font);
        const QRect box(label.left + kShift, label.top + kShift, metrics.horizontalAdvance(text) + 1,
                        metrics.height());
        handle(box, label);
        text_(box, font, skinColor(label.font.color), text, Qt::AlignLeft | Qt::AlignTop, Fit::cut);
    }
    // A weather day's text, centred in a box of the window's fixed width and 13 pixels high.
    void dayLabel(const SkinLabel& label, int width, const QString& text) {
        handle(QRect(label.left + kShift, label.top + kShift, width, 13), label);
        text_(QRect(label.left + kShift, label.top + kShift, width, 13), skinFont(label.font),
              skinColor(label.font.color), text, Qt::AlignCenter, Fit::cut);
    }
    // A text in a box of its own: centred or word-wrapped, with an ellipsis when it does not fit.
    void text_(const QRect& box, const QFont& font, const QColor& colour, const QString& text, int flags,
               Fit fit) {
        if (box.width() <= 0 || box.height() <= 0) return;
        const bool background = state_.textBackground;
        // A grid repeats one text in one box size: fit it once.
        const FitKey key{font.key(), box.size(), text, flags, fit};
        if (!(key == lastFit_)) {
            lastFit_ = key;
            lastFitted_ = fitted(font, box, text, flags, fit);
        }
        const QString shown = lastFitted_;
        add(box, [=](QPainter& p) {
            if (background) p.fillRect(box, kLabelBackground);
            p.save();
            p.setClipRect(box);
            p.setFont(font);
            p.setPen(colour);
            p.drawText(box, flags | (fit == Fit::wrap ? Qt::TextWordWrap : 0), shown);
            p.restore();
        });
    }
    void hotSpot(const QRect& area) { hotSpots_.push_back(area); }
    // A part moved by hand: a box and the two integers that place it. Never smaller than a few
    // pixels, so an empty label can still be caught.
    void handle(const QRect& box, const void* x, ElementPart xPart, const void* y, ElementPart yPart) {
        const QRect caught(box.topLeft(), box.size().expandedTo(QSize(6, 6)));
        handles_.push_back({caught, x, xPart, y, yPart});
    }
    void handle(const QRect& box, const SkinPlace& place) {
        handle(box, &place, ElementPart::left, &place, ElementPart::top);
    }
    bool hovered(int spot) const { return state_.hover == spot; }

    PreviewScene finish() {
        QRect covered(0, 0, 1, 1);
        for (const auto& item : items_) covered |= item.first;
        const int width = std::min(covered.right() + 1 + kShift, kMaxPreviewSide);
        const int height = std::min(covered.bottom() + 1 + kShift, kMaxPreviewSide);
        PreviewScene scene{
            QImage(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied), hotSpots_,
            handles_};
        scene.image.fill(Qt::transparent);
        QPainter painter(&scene.image);
        for (const auto& item : items_) item.second(painter);
        return scene;
    }

private:
    static QString fitted(const QFont& font, const QRect& box, const QString& text, int flags, Fit fit) {
        if (fit == Fit::cut) return text;
        const QFontMetrics metrics(font);
        if (fit == Fit::ellipsis) return metrics.elidedText(text, Qt::ElideRight, box.width());
        QString shown = text;
        while (shown.size() > 1 &&
               metrics.boundingRect(box, flags | Qt::TextWordWrap, shown).height() > box.height()) {
            shown.chop(2);
            shown += QChar(0x2026);
        }
        return shown;
    }
    void add(const QRect& area, std::function<void(QPainter&)> paint) {
        items_.emplace_back(area, std::move(paint));
    }

    struct FitKey {
        QString font;
        QSize size;
        QString text;
        int flags = 0;
        Fit fit = Fit::cut;
        bool operator==(const FitKey&) const = default;
    };

    const PreviewState& state_;
    FitKey lastFit_;
    QString lastFitted_;
    std::vector<std::pair<QRect, std::function<void(QPainter&)>>> items_;
    std::vector<QRect> hotSpots_;
    std::vector<PreviewHandle> handles_;
};

inline QRect boxOf(const GridCell& cell) {
    return QRect(cell.left + kShift, cell.top + kShift, cell.width, cell.height);
}

inline void background(Scene& scene, const SkinImage& image, QPoint at = QPoint(kShift, kShift)) {
    scene.picture(at, outlinedImage(decoded(image)));
}

// A grid of texts is moved by its first cell, from anywhere on the grid.
inline void gridHandle(Scene& scene, const QRect& grid, const int& firstX, const int& firstY) {
    if (grid.isEmpty()) return;
    scene.handle(grid, &firstX, ElementPart::value, &firstY, ElementPart::value);
}

void calendarPreview(Scene& scene, const tqsmon& skin);

} // namespace tlv::preview
