#pragma once
// The eye-care banner: a thin strip at the top-left corner of the screen asking the user to rest
// the eyes and move a little. Topmost, never focused, never takes a click; gone after 5 seconds.
#include <QTimer>
#include <QWidget>

class QLabel;

namespace tlv {

class TFormeye : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 20;
    static constexpr int kShownMs = 5000;

    TFormeye();

    QLabel* Image1 = nullptr;
    QTimer Timer1;

    // Shows the banner at (0, 0); its timer starts now.
    void showBanner();
    // The banner frees itself.
    void Timer1Timer();
};

// The banner's picture, drawn here rather than shipped.
QPixmap eyeCarePicture();

} // namespace tlv
