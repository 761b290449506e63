/*
 * Stands in for the editor's dialog interface and owns the window each test drives. Each file,
 * picture or answer request takes the front of its queue, so a test queues replies in the order
 * the editor will ask. Colour and font replies are not used up, and texts shown or asked are kept
 * for checking. The fixture keeps a non-owning pointer to the fake, which the form owns, so
 * `openEditor` must run before any lookup, click or reply setup.
 */
#pragma once
// Ostrel's window for a form test: the editor's questions answered by the test (files, colours
// and fonts handed out in turn, errors and questions kept to read), the controls found by name,
// files in a private folder.
#include "skin/skindraw.h"
#include "skin/skinpicture.h"
#include "skineditor/editordialogs.h"
#include "skineditor/skineditor.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

namespace tlv {

// Open, save and single-picture requests all draw from the one `files` queue, so a test must queue
// paths in the order those dialogs will open.
class FakeDialogs : public EditorDialogs {
public:
    std::deque<QString> files;
    std::optional<QColor> nextColour;
    std::optional<QFont> nextFont;
    std::deque<Answer> answers;
    QStringList questions;
    QStringList pictureSet;
    QStringList errors;
    QStringList messages;
    QStringList saveExtensions;
    int beeps = 0;

    // An empty queue gives `nullopt`, so a dialog with nothing queued returns no file.
    std::optional<QString> take() {
        if (files.empty()) return std::nullopt;
        QString file = files.front();
        files.pop_front();
        return file;
    }
    std::optional<QString> openSkinFile(QWidget*) override { return take(); }
    // The extension is recorded before taking a file, so a save dialog is logged even when no path
    // is queued.
    std::optional<QString> saveSkinFile(QWidget*, const QString& extension) override {
        saveExtensions << extension;
        return take();
    }
    std::optional<QString> pictureFile(QWidget*) override { return take(); }
    QStringList pictureFiles(QWidget*) override { return pictureSet; }
    // The same optional is returned on every call until the test changes it; left unset, every
    // colour request gets no colour.
    std::optional<QColor> colour(QWidget*, const QColor&) override { return nextColour; }
    std::optional<QFont> font(QWidget*, const QFont&) override { return nextFont; }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    // Every question text is recorded; once `answers` runs out, each further question gets
    // `cancel`.
    Answer askYesNoCancel(QWidget*, const QString& text) override {
        questions << text;
        if (answers.empty()) return Answer::cancel;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
};

class EditorFixture {
protected:
    QTemporaryDir dir;
    // Points into the fake the form owns; it dangles once `form` is reset and is only valid again
    // after the next `openEditor`.
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;

    void openEditor() {
        auto fake = std::make_unique<FakeDialogs>();
        // The raw pointer is taken before the move, because after the move `fake` holds nothing.
        dialogs = fake.get();
        form = std::make_unique<TForm1>(std::move(fake));
        form->show();
    }
    template <class T> T* find(const QString& name) {
        T* found = form->findChild<T*>(name);
        // `qFatal` ends the whole test run, not only the current test, when a control name is not
        // found.
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
    }
    void click(const QString& name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    QString path(const QString& name) { return dir.filePath(name); }
    // A small BMP picture for the picture buttons, its first pixel the key colour.
    QString bitmapFile(const QString& name, int width, int height) {
        // The count is computed in `std::size_t` through the cast, so the multiplication is not
        // done in `int`.
        Image image{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF336699)};
        image.pixels[0] = 0xFFFF00FF;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path(name).toStdString(), std::ios::binary) << encodeBmp(image);
        return path(name);
    }

public:
    // Reads the whole file as raw bytes; a missing file yields an empty string.
    static std::string fileBytes(const QString& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::filesystem::path shippedSkins() {
        // If the environment variable is unset, this is a bare relative folder name.
        return std::filesystem::path(qEnvironmentVariable("TOLVANE_DIST").toStdString()) / "皮肤";
    }
};

} // namespace tlv
