/*
 * Shows the names of one group, or of all groups, a page at a time as TTextBox labels on the
 * skin's grid. DrawContactsPage rebuilds the labels from the tables each time and keeps names_ and
 * nameContacts_ in step, so a label's index gives its contact ID. The event filter moves the hover
 * picture behind the label the mouse enters and records that contact, which PopupMenu2Popup reads
 * to build the per-name menu. The group, page and jump commands set group_ or page_ and redraw.
 */
#include "organizer/contactswindow.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "organizer/contactchoosers.h"
#include "organizer/contacts.h"
#include "organizer/contactsview.h"
#include "skin/floatingwindows.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"
#include "skin/textbox.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace tlv {

namespace {

// More names than this a side is no skin anyone draws; it only costs labels.
constexpr int kMaxNamesPerSide = 98;

// A fresh book on each call, so it follows whichever user curuser holds at that moment.
ContactBook userBook() {
    return ContactBook(database(), curuser.ID);
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TFormfucall::TFormfucall(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::call, host, flags) {
    Imagemove = makeHoverPicture(this);
    ngroup = new QAction(QStringLiteral("更换群组"), this);
    ngroup->setObjectName(QStringLiteral("ngroup"));
    nnext = new QAction(QStringLiteral("下一页"), this);
    nnext->setObjectName(QStringLiteral("nnext"));
    nlast = new QAction(QStringLiteral("上一页"), this);
    nlast->setObjectName(QStringLiteral("nlast"));
    njump = new QAction(QStringLiteral("跳到指定页"), this);
    njump->setObjectName(QStringLiteral("njump"));
    // The four commands go before nshow in the inherited menu, followed by a separator.
    PopupMenu1->insertActions(nshow, {ngroup, nnext, nlast, njump});
    PopupMenu1->insertSeparator(nshow);
    connect(ngroup, &QAction::triggered, this, &TFormfucall::ngroupClick);
    connect(nnext, &QAction::triggered, this, &TFormfucall::nnextClick);
    connect(nlast, &QAction::triggered, this, &TFormfucall::nlastClick);
    connect(njump, &QAction::triggered, this, &TFormfucall::njumpClick);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // PopupMenu2 is emptied and refilled each time it is about to show, so it reflects the last
    // hovered contact.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFormfucall::PopupMenu2Popup);
}

Image TFormfucall::readSkin(const std::filesystem::path& file) {
    tqscall skin = loadSkin<tqscall>(file);
    Image background = takePicture(skin.background.picture);
    setHoverPicture(Imagemove, takePicture(skin.hover.picture));
    skin_ = std::move(skin);
    return background;
}

void TFormfucall::placeControls() {
    Labelgroup = addSkinLabel(skin_.group, "Labelgroup");
    Labelpage = addSkinLabel(skin_.page, "Labelpage");
}

void TFormfucall::ShowAllFirstPage() {
    group_ = kAllGroupsId;
    page_ = 1;
    DrawContactsPage();
}

void TFormfucall::DrawContactsPage() {
    if (!Labelgroup) return; // the skin never loaded
    // deleteLater keeps the old labels alive until the event loop runs; clearing names_ is what
    // stops the filter treating them as names.
    for (TTextBox* label : names_) label->deleteLater();
    names_.clear();
    nameContacts_.clear();
    // The hover picture is hidden because the label it marked is being removed.
    Imagemove->hide();

    const ContactBook book = userBook();
    std::vector<Contact> contacts;
    if (group_ == kAllGroupsId) {
        Labelgroup->setText(fromUtf8(std::string(kAllGroups)));
        contacts = book.contacts();
    } else {
        const std::optional<ContactGroup> shown = book.group(group_);
        // An ID with no group row leaves the group label empty, yet that ID's contacts are still
        // listed.
        Labelgroup->setText(shown ? fromUtf8(shown->name) : QString());
        contacts = book.contactsIn(group_);
    }
    Labelgroup->adjustSize();

    const int perRow = std::min(skin_.perRow, kMaxNamesPerSide);
    const int perColumn = std::min(skin_.perColumn, kMaxNamesPerSide);
    // A zero or negative side makes namesPage show nothing, so the k / perRow below never runs
    // with perRow 0.
    const NamesPage shown = namesPage(static_cast<int>(contacts.size()), perRow, perColumn, page_);
    pages_ = shown.pages;
    Labelpage->setText(QStringLiteral("%1/%2").arg(page_).arg(pages_));
    Labelpage->adjustSize();

    const QFont font = skinFont(skin_.nameFont.font);
    const QColor color = skinColor(skin_.nameFont.font.color);
    const int height = QFontMetrics(font).height();
    for (int k = 0; k < shown.shown; ++k) {
        const Contact& contact = contacts[static_cast<std::size_t>(shown.first + k)];
        // Names fill row by row: with 4 a row, k = 5 is row 1, column 1, at firstX + hGap +
        // nameWidth across and firstY + vGap + height down.
        const int row = k / perRow;
        const int column = k % perRow;
        auto* label = new TTextBox(this);
        label->setObjectName(QStringLiteral("name"));
        label->setFont(font);
        label->setTextColor(color);
        label->setText(fromUtf8(contact.name));
        label->setGeometry(skin_.firstX + column * (skin_.hGap + skin_.nameWidth),
                           skin_.firstY + row * (skin_.vGap + height), skin_.nameWidth, height);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, label](const QPoint& at) { PopupMenu2->popup(label->mapToGlobal(at)); });
        label->installEventFilter(this);
        label->show();
        names_.push_back(label);
        nameContacts_.push_back(contact.id);
    }
}

void TFormfucall::enterName(TTextBox* label) {
    const QSize picture = Imagemove->size();
    // Centres the picture on the label: a 120-pixel picture over an 80-pixel label starts 20
    // pixels left of it.
    Imagemove->move(label->x() - (picture.width() - label->width()) / 2,
                    label->y() - (picture.height() - label->height()) / 2);
    Imagemove->show();
    Imagemove->stackUnder(label);
    // eventFilter calls this only for labels found in names_, so the index is valid for
    // nameContacts_.
    const auto at = std::find(names_.begin(), names_.end(), label) - names_.begin();
    hoveredContact_ = nameContacts_[static_cast<std::size_t>(at)];
}

bool TFormfucall::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const auto found = std::find(names_.begin(), names_.end(), watched);
        if (found != names_.end()) {
            if (event->type() == QEvent::Enter)
                enterName(*found);
            else
                Imagemove->hide();
            // Returning false lets the label still receive its enter and leave events.
            return false;
        }
    }
    return TFloatingWindow::eventFilter(watched, event);
}

void TFormfucall::PopupMenu2Popup() {
    PopupMenu2->clear();
    PopupMenu2->addAction(QStringLiteral("*点击各项可复制文本到剪切板*"));
    PopupMenu2->addSeparator();
    const std::optional<Contact> contact = userBook().contact(hoveredContact_);
    // A contact deleted since the hover leaves only the header item and the separator.
    if (!contact) return;
    for (const std::string& item : contactMenuItems(*contact)) {
        const QString text = fromUtf8(item);
        QAction* action = PopupMenu2->addAction(text);
        connect(action, &QAction::triggered, this, [text] { QGuiApplication::clipboard()->setText(text); });
    }
}

void TFormfucall::ngroupClick() {
    // The shown group's name preselects it in the chooser; closing the chooser still assigns its
    // starting choice.
    TFormsetgroup chooser(userBook().groups(), Labelgroup ? Labelgroup->text() : QString());
    chooser.exec();
    group_ = chooser.result();
    page_ = 1;
    DrawContactsPage();
}

void TFormfucall::nnextClick() {
    page_ = nextPage(page_, pages_);
    DrawContactsPage();
}

void TFormfucall::nlastClick() {
    page_ = previousPage(page_, pages_);
    DrawContactsPage();
}

void TFormfucall::njumpClick() {
    TFormcalljump chooser(pages_, page_);
    chooser.exec();
    // Closing without 确定 keeps the page, which is redrawn all the same.
    if (chooser.chosenPage()) page_ = *chooser.chosenPage();
    DrawContactsPage();
}

void redrawContactsWindow(FloatingWindows& windows) {
    if (auto* window = qobject_cast<TFormfucall*>(windows.window(WindowKey::call)))
        window->ShowAllFirstPage();
}

} // namespace tlv
