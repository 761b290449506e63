#pragma once
// The disk window: free and total space of the two drives the user picked.
#include "monitors/disks.h"
#include "skin/frame.h"
#include "skin/skinkinds.h"

class QLabel;

namespace tlv {

class TFormfudir : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfudir(FloatingWindows& host, Flags flags);

    QLabel *Labeldir1 = nullptr, *Labeldir2 = nullptr;
    QLabel *Label1yu = nullptr, *Label2yu = nullptr, *Label1gong = nullptr, *Label2gong = nullptr;
    QLabel *Label1yunum = nullptr, *Label2yunum = nullptr, *Label1gongnum = nullptr, *Label2gongnum = nullptr;

    void TimerTimer() override { RefreshDisk(); }
    // The drive letters of dir1 and dir2 and their four sizes.
    void RefreshDisk();
    int mountTableReads() const { return mounts_.reads(); }

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;

private:
    tqsdir skin_;
    MountedDrives mounts_;
};

} // namespace tlv
