/*
 * Stands in for the editor's dialogs without showing a window. Each file request (open, save or a
 * single picture) takes the next path from the one shared `files` queue, or gives nothing once it
 * is empty, so a test queues paths in the order the editor will ask for them. Colour and font
 * requests return the same preset value at every call. Yes/no/cancel questions are recorded and
 * answered from `answers` in turn, with cancel once that runs out. Errors, save extensions and
 * beeps are only recorded or counted for the test to read.
 */
#pragma once
// The editor's questions answered by a test: files, colours and fonts handed out in turn, errors
// and questions kept for the test to read.
#include "skineditor/editordialogs.h"

#include <QStringList>

#include <deque>

namespace tlv {

class FakeDialogs : public EditorDialogs {
public:
    std::deque<QString> files;
    std::optional<QColor> nextColour;
    std::optional<QFont> nextFont;
    std::deque<Answer> answers;
    QStringList questions;
    QStringList pictureSet;
    QStringList errors;
    QStringList saveExtensions;
    int beeps = 0;

    std::optional<QString> take() {
        if (files.empty()) return std::nullopt;
        QString file = files.front();
        files.pop_front();
        return file;
    }
    std::optional<QString> openSkinFile(QWidget*) override { return take(); }
    std::optional<QString> saveSkinFile(QWidget*, const QString& extension) override {
        saveExtensions << extension;
        return take();
    }
    std::optional<QString> pictureFile(QWidget*) override { return take(); }
    QStringList pictureFiles(QWidget*) override { return pictureSet; }
    std::optional<QColor> colour(QWidget*, const QColor&) override { return nextColour; }
    std::optional<QFont> font(QWidget*, const QFont&) override { return nextFont; }
    void showError(QWidget*, const QString& text) override { errors << text; }
    Answer askYesNoCancel(QWidget*, const QString& text) override {
        questions << text;
        if (answers.empty()) return Answer::cancel;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
};

} // namespace tlv
