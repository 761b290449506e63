#pragma once
// The update dialog: asks the update host for its version record in a worker thread and tells
// whether a newer version exists; "立即下载" then opens the download page and ends the program.
// Modeless, one new dialog per click, freed when closed; closing abandons a running check.
#include "core/updatecheck.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace tlv {

class Tdm;

class TFormupdate : public QDialog {
    Q_OBJECT
public:
    // Starts the first check at once.
    explicit TFormupdate(Tdm& dm, QWidget* parent = nullptr);
    ~TFormupdate() override;

    QLabel* Label1 = nullptr;
    QLabel* lstate = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lversion = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* ldate = nullptr;
    QPushButton* BitBtn1 = nullptr;  // 立即下载
    QPushButton* btncheck = nullptr; // 再次检测

    bool newerFound() const { return newer_; }
    // True while a check runs ("再次检测" is disabled meanwhile).
    bool checking() const;

    void btncheckClick();
    void BitBtn1Click();

signals:
    // A check has ended and its result is shown.
    void checkFinished();

private:
    struct Relay;
    void showResult(const UpdateCheckResult& result);

    Tdm& dm_;
    bool newer_ = false;
    std::shared_ptr<Relay> relay_;
};

} // namespace tlv
