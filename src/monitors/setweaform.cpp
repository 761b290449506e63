/*
 * Builds the province and city dialog for the logged-in user. The province combo lists
 * kWeatherProvinces and selects the stored province, and the city combo is filled from that
 * province's name list. OK looks up the city's number in the parallel numbers list and writes
 * city, province and number into the user's row. The shared WeatherService then either fetches at
 * once or is marked stale, so the weather window fetches on its next fill.
 */
#include "monitors/setweaform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "monitors/weatherfetch.h"
#include "monitors/weatherservice.h"
#include "text/listfile.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tlv {

TFormsetwea::TFormsetwea(TFormpop& menu, WeatherService& service, QWidget* parent)
    : QDialog(parent), menu_(menu), service_(service) {
    setObjectName(QStringLiteral("Formsetwea"));
    setWindowTitle(QStringLiteral("天气预报--选择城市"));
    setWindowIcon(programIcon());
    resize(250, 130);

    auto label = [this](const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setGeometry(16, y, 70, 24);
    };
    auto combo = [this](const char* name, int y) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(90, y, 144, 24);
        c->setMaxVisibleItems(16);
        return c;
    };
    label(QStringLiteral("选择省份"), 14);
    ComboBox1 = combo("ComboBox1", 14);
    label(QStringLiteral("选择城市"), 48);
    ComboBox2 = combo("ComboBox2", 48);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(36, 88, 80, 28);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(134, 88, 80, 28);

    for (std::string_view p : kWeatherProvinces)
        ComboBox1->addItem(QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size())));
    const WeatherSettings settings = readWeatherSettings(database(), curuser.ID);
    const int province = ComboBox1->findText(QString::fromStdString(settings.province));
    // A stored province missing from the list, an empty one for example, selects the first
    // province.
    ComboBox1->setCurrentIndex(province < 0 ? 0 : province);
    if (fillCities()) {
        const int city = ComboBox2->findText(QString::fromStdString(settings.city));
        if (city >= 0) ComboBox2->setCurrentIndex(city);
    }

    // Connected only after the initial selection, so restoring the stored province does not run
    // ComboBox1Change and reset the city to the first.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormsetwea::ComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormsetwea::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    makeFixedDialog(this);
    centreOnScreen(this);
}

bool TFormsetwea::fillCities() {
    // Cleared first, so a failed read leaves an empty city list rather than the previous
    // province's cities.
    ComboBox2->clear();
    try {
        for (const std::string& city :
             readListFile(cityListFile(sharedpath(), ComboBox1->currentText().toStdString(), "")))
            ComboBox2->addItem(QString::fromStdString(city));
        return true;
    } catch (const std::exception& e) {
        showMessage(this, QString::fromUtf8(e.what()));
        return false;
    }
}

void TFormsetwea::ComboBox1Change() {
    if (fillCities() && ComboBox2->count() > 0) ComboBox2->setCurrentIndex(0);
}

void TFormsetwea::BitBtn1Click() {
    const std::string province = ComboBox1->currentText().toStdString();
    const int index = ComboBox2->currentIndex();
    std::vector<std::string> numbers;
    try {
        // The suffix "2" picks the numbers file, whose entries line up by position with the names
        // shown in ComboBox2.
        numbers = readListFile(cityListFile(sharedpath(), province, "2"));
    } catch (const std::exception& e) {
        showMessage(this, QString::fromUtf8(e.what()));
        return;
    }
    // Without a city, or a number for it, nothing is stored.
    if (index < 0 || index >= static_cast<int>(numbers.size())) return;
    Statement st =
        database().prepare("UPDATE tableuser SET weacity = ?, weaprovince = ?, weacitynum = ? WHERE ID = ?");
    st.bind(1, ComboBox2->currentText().toStdString())
        .bind(2, province)
        .bind(3, numbers[static_cast<std::size_t>(index)])
        .bind(4, curuser.ID)
        .run();
    // Clearing wealoaded makes the window's fill() start a fetch instead of reusing the old city's
    // forecast.
    if (menu_.isShown(WindowKey::wea))
        service_.StartWeatherFetch();
    else
        service_.wealoaded = false;
    accept();
}

} // namespace tlv
