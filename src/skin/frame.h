#pragma once
// The frame every floating window is built on: a borderless desktop window sized and outlined by
// its skin's background picture, dragged with any mouse button from its drag controls, with its
// own menu PopupMenu1 mirroring its tray submenu, an opacity, a place kept in curuser and an
// optional refresh timer Timer1. A window kind derives from it and supplies its skin, its own
// drawing and its refresh.
#include "core/secondtick.h"
#include "core/windowkeys.h"
#include "skin/image.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace tlv {

class FloatingWindows;
struct SkinLabel;

// A window's skin could not be loaded: the file as named in the settings and the reader's message.
class SkinLoadError : public std::runtime_error {
public:
    SkinLoadError(std::filesystem::path file, const std::string& reason);
    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

// A skin's picture control: paints the picture at (0, 0) in its own size. The window's face
// ("Imageback") is opaque; a picture laid over the face (a day's weather) is drawn without its
// bottom-left colour, lets the mouse through and hides while it has no picture.
class TSkinPicture : public QWidget {
public:
    enum class Layer { face, overlay };
    explicit TSkinPicture(QWidget* parent, Layer layer = Layer::face);
    void setPicture(const Image& picture);
    // Pictures set from now on are transparent outside the shape (an empty one keeps them whole),
    // for a window that shows its shape through an alpha channel.
    void keepOnly(const QRegion& shape) { kept_ = shape; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Layer layer_;
    QImage picture_;
    QRegion kept_;
};

class TFloatingWindow : public QWidget {
    Q_OBJECT
public:
    // Flags read from the tray menu when the window is created; both are fixed for its lifetime.
    struct Flags {
        bool mouse = false; // click-through
        bool top = false;   // always on top, otherwise at desktop level
    };

    TFloatingWindow(WindowKey key, FloatingWindows& host, Flags flags);
    ~TFloatingWindow() override;

    WindowKey key() const { return key_; }
    Flags flags() const { return flags_; }

    // The creation steps: skin, opacity, timer, place, show, first filling. False when the skin
    // could not be read: the error box has been shown and the window stays hidden.
    bool create();

    // Reads the skin file named in the user's settings and reshapes the window from its picture.
    // Throws SkinLoadError when the file cannot be read.
    void LoadSkin();

    // Opacity 0..255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

    // Writes the window's place into curuser (fu<key>left, fu<key>top).
    void storePlace() const;

    bool dragging() const { return dragging_; }

    // One tick of Timer1: the window's refresh. Timer1 runs only while the window is shown: a window
    // hidden or minimised costs nothing until it is shown again.
    virtual void TimerTimer() {}
    // Changed refresh settings: Timer1 runs at timerInterval() from now on, its period starting
    // anew. A window whose texts follow the settings rebuilds them here first.
    virtual void applyTimerInterval();

    TSkinPicture* Imageback = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // Whole seconds ride on the shared second tick, so the windows refresh in one wake-up.
    TickTimer Timer1;
    QAction* nshow = nullptr;
    QAction* nmouse = nullptr;
    QAction* ntop = nullptr;
    QMenu* N4 = nullptr;
    // N100, N90 … N10: the item of step s is touItems[s - 1].
    std::array<QAction*, 10> touItems{};
    // "Tolvane": the whole tray menu as the last submenu, there only while no tray host shows the
    // icon, so that the menu stays within reach.
    QAction* ntolvane = nullptr;

protected:
    // Reads the file into the window's skin object and gives back its decoded background picture.
    virtual Image readSkin(const std::filesystem::path& file) = 0;
    // After the picture is in place: lay out the window's own controls from the skin.
    virtual void placeControls() {}
    // Refresh interval of Timer1 in ms; 0 for a window without one.
    virtual int timerInterval() const { return 0; }
    // The window's own first filling, once it is shown.
    virtual void fill() {}

    // Makes a control start drags and open the window's menu.
    void addDragControl(QWidget* control);
    // A text of the skin in the record's font and colour at its place, dragging like the picture.
    QLabel* addSkinLabel(const SkinLabel& style, const char* name);
    // The control whose leaving ends a drag (Imageback unless a control covers it).
    void setDragArea(QWidget* control) { dragArea_ = control; }

    FloatingWindows& host() const { return host_; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildMenu();
    void endDrag();
    void PopupMenu1Popup();
    void nshowClick();
    void nmouseClick();
    void ntopClick();
    void touItemClick(int step);
    void placeTrayMenuEntry();

    WindowKey key_;
    FloatingWindows& host_;
    Flags flags_;
    int opacity_ = 255;
    bool dragging_ = false;
    bool shown_ = false;
    QPoint dragStartGlobal_;
    QPoint dragStartPlace_;
    QPoint dragTarget_;
    QPoint dragStartLocal_;
    bool placedBySway_ = false;
    QWidget* dragArea_ = nullptr;
    QAction* trayEntrySeparator_ = nullptr;
};

} // namespace tlv
