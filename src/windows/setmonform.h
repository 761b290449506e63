#pragma once
// The calendar's jump dialog: a year and a month, checked before it closes.
#include "windows/calendargrid.h"

#include <QDialog>

#include <optional>

class QComboBox;

namespace tlv {

class TFormsetmon : public QDialog {
    Q_OBJECT
public:
    // Opens on the given month.
    TFormsetmon(YearMonth shown, QWidget* parent = nullptr);

    QComboBox* cbyear = nullptr;
    QComboBox* cbmon = nullptr;

    // The chosen month once the dialog was accepted.
    std::optional<YearMonth> chosen() const { return chosen_; }

    void SpeedButton1Click();

private:
    std::optional<YearMonth> chosen_;
};

} // namespace tlv
