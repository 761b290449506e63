/*
 * Shows the processor load, taken from the run's shared sampler, as a percentage over one of ten
 * skin pictures. readSkin fills the pictures and returns the first, whose outline the window
 * keeps. Each timer tick samples the machine and passes the load to showLoad, which sets the label
 * and swaps the picture.
 */
#include "monitors/cpuwindow.h"

#include "core/settings.h"
#include "monitors/cpusampler.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"

namespace tlv {

TFormfucpu::TFormfucpu(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::cpu, host, flags) {
    Labelcpu = makeSkinLabel(this, "Labelcpu", QStringLiteral("100"));
}

Image TFormfucpu::readSkin(const std::filesystem::path& file) {
    tqscpu skin = loadSkin<tqscpu>(file);
    std::array<Image, 10> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = takePicture(skin.backgrounds[i].picture);
    skin_ = std::move(skin);
    pictures_ = std::move(pictures);
    picture_ = 0;
    return pictures_[0];
}

void TFormfucpu::placeControls() {
    applyLabelStyle(Labelcpu, skin_.usage);
}

int TFormfucpu::timerInterval() const {
    return RefreshIntervalMs(curuser, &tuser::cpumsec);
}

void TFormfucpu::TimerTimer() {
    // An unreadable sample, or the sampler's first, keeps the last load, and that value is shown
    // again.
    if (const auto sample = readCpuSample())
        if (const auto measured = cpuSampler().sample(*sample)) load = *measured;
    showLoad(load);
}

void TFormfucpu::showLoad(int newLoad) {
    load = std::max(newLoad, 0);
    setLabelText(Labelcpu, QString::number(load) + QStringLiteral("%"));
    const auto index = tqscpu::backgroundFor(load);
    // No index, the current index or an empty picture leaves the background unchanged.
    if (index && *index != picture_ && !pictures_[static_cast<std::size_t>(*index)].empty()) {
        picture_ = *index;
        // The outline stays the one of the first picture.
        Imageback->setPicture(pictures_[static_cast<std::size_t>(picture_)]);
        resize(Imageback->size());
    }
    Labelcpu->raise();
}

} // namespace tlv
