/*
 * Each override appends a readable line to calls, naming the window by windowInfo(key).name. The
 * set existing tracks which windows are alive, so windowExists answers from it.
 */
#pragma once
// A window host that only writes down what the tray menu asks of it.
#include "core/windowhost.h"

#include <QStringList>

#include <set>

namespace tlv::test {

class FakeWindowHost : public WindowHost {
public:
    QStringList calls;
    std::set<WindowKey> existing;

    void createWindow(WindowKey key) override {
        calls << "create " + name(key);
        existing.insert(key);
    }
    void destroyWindow(WindowKey key) override {
        // Destroying a window that does not exist leaves no trace in calls.
        if (!existing.erase(key)) return;
        calls << "destroy " + name(key);
    }
    bool windowExists(WindowKey key) const override { return existing.count(key) > 0; }
    void setWindowOpacity(WindowKey key, int opacity) override {
        calls << "opacity " + name(key) + " " + QString::number(opacity);
    }
    void storePlaces() override { calls << "store places"; }
    void applyTimerIntervals() override { calls << "apply intervals"; }

private:
    static QString name(WindowKey key) { return QString::fromUtf8(windowInfo(key).name.data()); }
};

} // namespace tlv::test
