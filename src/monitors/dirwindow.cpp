/*
 * Shows free and total space of the two drives named by curuser.dir1 and curuser.dir2. The
 * constructor makes ten labels with placeholder texts, and readSkin keeps the skin that
 * placeControls lays them out from. Each timer tick runs RefreshDisk, which looks both drives up
 * in the mount list cached by mounts_ and writes the caption and the two sizes of each.
 */
#include "monitors/dirwindow.h"

#include "core/settings.h"
#include "monitors/disks.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"

namespace tlv {

// These texts stand until the first refresh; RefreshDisk never sets the four captions, so they
// keep their texts.
TFormfudir::TFormfudir(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::dir, host, flags) {
    Labeldir1 = makeSkinLabel(this, "Labeldir1", QStringLiteral("C"));
    Labeldir2 = makeSkinLabel(this, "Labeldir2", QStringLiteral("C"));
    Label1yu = makeSkinLabel(this, "Label1yu", QStringLiteral("剩余空间"));
    Label2yu = makeSkinLabel(this, "Label2yu", QStringLiteral("剩余空间"));
    Label1gong = makeSkinLabel(this, "Label1gong", QStringLiteral("总共空间"));
    Label2gong = makeSkinLabel(this, "Label2gong", QStringLiteral("总共空间"));
    Label1yunum = makeSkinLabel(this, "Label1yunum", QStringLiteral("1023G1000M"));
    Label2yunum = makeSkinLabel(this, "Label2yunum", QStringLiteral("1023G1000M"));
    Label1gongnum = makeSkinLabel(this, "Label1gongnum", QStringLiteral("1023G1023M"));
    Label2gongnum = makeSkinLabel(this, "Label2gongnum", QStringLiteral("1023G1023M"));
}

// skin_ is assigned only after loading and taking the picture, so a throw from either leaves the
// previous skin in place.
Image TFormfudir::readSkin(const std::filesystem::path& file) {
    tqsdir skin = loadSkin<tqsdir>(file);
    Image background = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return background;
}

void TFormfudir::placeControls() {
    applyLabelStyle(Labeldir1, skin_.drive1Letter);
    applyLabelStyle(Labeldir2, skin_.drive2Letter);
    applyLabelStyle(Label1yu, skin_.drive1FreeCaption);
    applyLabelStyle(Label2yu, skin_.drive2FreeCaption);
    applyLabelStyle(Label1gong, skin_.drive1TotalCaption);
    applyLabelStyle(Label2gong, skin_.drive2TotalCaption);
    applyLabelStyle(Label1yunum, skin_.drive1Free);
    applyLabelStyle(Label2yunum, skin_.drive2Free);
    applyLabelStyle(Label1gongnum, skin_.drive1Total);
    applyLabelStyle(Label2gongnum, skin_.drive2Total);
}

int TFormfudir::timerInterval() const {
    return RefreshIntervalMs(curuser, &tuser::dirsec);
}

void TFormfudir::RefreshDisk() {
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // The mount table read once for the four figures, and only when something was mounted or
    // unmounted since.
    const std::vector<Drive>& drives = mounts_.drives();
    // A drive that is not mounted, or whose statvfs fails, gives -1 bytes, which FormatDiskSize
    // shows as 0G0M0K. An empty or non-ASCII first character gives the 盘 caption alone.
    setLabelText(Labeldir1, text(driveCaption(curuser.dir1)));
    setLabelText(Label1gongnum, text(FormatDiskSize(DriveTotalBytes(drives, curuser.dir1))));
    setLabelText(Label1yunum, text(FormatDiskSize(DriveFreeBytes(drives, curuser.dir1))));
    setLabelText(Labeldir2, text(driveCaption(curuser.dir2)));
    setLabelText(Label2gongnum, text(FormatDiskSize(DriveTotalBytes(drives, curuser.dir2))));
    setLabelText(Label2yunum, text(FormatDiskSize(DriveFreeBytes(drives, curuser.dir2))));
}

} // namespace tlv
