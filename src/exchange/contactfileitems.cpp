/*
 * Wraps the vCard import and export for the logged-in user into texts for the contacts manager.
 * Any exception becomes a failure message. Otherwise the text gives counts, and for import up to
 * kShown notes from skipped and unkept cards.
 */
#include "exchange/contactfileitems.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "exchange/contactcards.h"
#include "exchange/exchangefiles.h"
#include "organizer/contacts.h"

namespace tlv {

QString importContactsFile(const QString& file) {
    ImportSummary summary;
    try {
        summary = importContacts(database(), curuser.ID, readVCardFile(file.toStdString()));
    } catch (const std::exception& error) {
        // Nothing was added: the file is refused whole or the store rolled everything back.
        return QStringLiteral("导入失败,通讯录没有改变:\n") + QString::fromUtf8(error.what());
    }
    QString text = QStringLiteral("读取 %1 张名片,添加 %2 个,跳过 %3 个")
                       .arg(summary.read)
                       .arg(summary.added)
                       .arg(summary.skipped.size());
    // Skipped entries come first and unkept notes after them, so when the list is longer than
    // kShown the unkept notes are the first to be cut.
    std::vector<VCardProblem> lines = summary.skipped;
    lines.insert(lines.end(), summary.unkept.begin(), summary.unkept.end());
    constexpr std::size_t kShown = 15; // the rest would not fit on a screen
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
        text += QStringLiteral("\n第%1行: ").arg(lines[i].line) + QString::fromStdString(lines[i].reason);
    if (lines.size() > kShown) text += QStringLiteral("\n……另有 %1 条").arg(lines.size() - kShown);
    return text;
}

QString exportContactsFile(const QString& file) {
    try {
        writeExchangeFile(file.toStdString(), exportContacts(database(), curuser.ID));
    } catch (const std::exception& error) {
        return QStringLiteral("导出失败:\n") + QString::fromUtf8(error.what());
    }
    // The count shown comes from a fresh read of the book, not from the written text.
    return QStringLiteral("已导出 %1 个联系人到\n")
               .arg(ContactBook(database(), curuser.ID).contacts().size()) +
           file;
}

} // namespace tlv
