#pragma once
// The city dialog: a province of the fixed list, then one of its cities.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace tlv {

class TFormpop;
class WeatherService;

class TFormsetwea : public QDialog {
    Q_OBJECT
public:
    TFormsetwea(TFormpop& menu, WeatherService& service, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // provinces
    QComboBox* ComboBox2 = nullptr; // cities
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Fills the cities of the chosen province and selects the first.
    void ComboBox1Change();
    // Stores the city and fetches its weather (or marks it for the window's next showing).
    void BitBtn1Click();

private:
    // False (after the error box) when the province's list cannot be read.
    bool fillCities();

    TFormpop& menu_;
    WeatherService& service_;
};

} // namespace tlv
