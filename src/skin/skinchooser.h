#pragma once
// The skin chooser: lists the skin files of one kind with their authors, shows the one in use,
// and stores a new choice at once, rebuilding a shown window so the new skin appears in place.
#include "core/windowkeys.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class QFrame;

#include "skin/skinformat.h"

namespace tlv {

class FloatingWindows;
class TSkinPreview;
class TFormpop;

// Closes the tray date tip if one exists, so the next hover builds it with the new skin. Set by
// whoever owns the tip; until then choosing a tip skin only stores it and raises isnewicon.
void setTrayTipDestroyer(std::function<void()> destroyTip);

class TFormskin : public QDialog {
    Q_OBJECT
public:
    TFormskin(FloatingWindows* windows, TFormpop* menu, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    // One button per kind of the kinds table, named "sb" + the kind's name ("sbclock").
    std::array<QToolButton*, kSkinKindCount> kindButtons{};
    QLabel* Label2 = nullptr;
    QLabel* labelnow = nullptr;
    QTableWidget* ListView1 = nullptr;
    QPushButton* btnuse = nullptr;
    QPushButton* btnclose = nullptr;
    // The selected skin's look.
    TSkinPreview* Imagepreview = nullptr;

    // Fills the list with the files of the kind of this extension (".qsclock") and shows the
    // stored choice of that kind.
    void ListKind(const QString& extension);
    void btnuseClick();

    QToolButton* kindButton(SkinKind kind) const { return kindButtons[static_cast<std::size_t>(kind)]; }

    // Kind key of the kind listed last ("clock" … "icon").
    const QString& kindKey() const { return kindKey_; }

private:
    QToolButton* addKindButton(QButtonGroup* group, const SkinKindInfo& kind);
    std::string storedSkin() const;
    std::optional<WindowKey> windowKey() const;
    void reportListingError(const QString& text);
    void previewSelection();
    void showEvent(QShowEvent* event) override;

    FloatingWindows* windows_;
    TFormpop* menu_;
    QString kindKey_;
    QString pendingMessage_;
};

} // namespace tlv
