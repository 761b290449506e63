// The per-user list files in data/, named by the user name as prefix.
#include "core/appstate.h"
#include "core/users.h"
#include "text/listfile.h"

#include <system_error>

namespace tlv {
namespace {

// The longest fixed file name; with the temporary suffix of an atomic write (".tmp" + pid) the
// whole name must stay within the 255 bytes a Linux file name may have.
constexpr std::string_view kLongestSuffix = "fescheck2.dat";
constexpr size_t kMaxNameBytes = 255 - kLongestSuffix.size() - 16;

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

void CheckNameUsableInFileNames(std::string_view name) {
    if (name.empty()) throw UserError("用户名不能为空");
    if (name.size() > kMaxNameBytes) throw UserError("用户名太长,不能用作文件名");
    for (char c : name) {
        if (isControl(static_cast<unsigned char>(c))) throw UserError("用户名不能包含控制字符");
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            throw UserError("用户名不能包含下列字符: / \\ : * ? \" < > |");
    }
}

std::filesystem::path UserFilePath(const std::filesystem::path& apppath, std::string_view name,
                                   std::string_view suffix) {
    // A hand-edited store may hold "/abs/x" or "../x": such a name never becomes a path.
    CheckNameUsableInFileNames(name);
    return apppath / "data" / (std::string(name) + std::string(suffix));
}

void CreateUserFiles(const std::filesystem::path& apppath, std::string_view name) {
    CheckNameUsableInFileNames(name); // before the shipped list is read
    // The shipped festival list lies in the program folder when portable, in the install otherwise.
    std::filesystem::path shippedList = apppath / "data" / "fesmemo.dat";
    if (!std::filesystem::exists(shippedList)) shippedList = sharedpath() / "data" / "fesmemo.dat";
    size_t shipped = readListFile(shippedList).size();
    for (std::string_view suffix : {"fesday.dat", "fesmemo.dat", "fescheck2.dat", "paper.dat", "note.dat"})
        writeFileAtomically(UserFilePath(apppath, name, suffix), {});
    writeListFile(UserFilePath(apppath, name, "fescheck.dat"), std::vector<std::string>(shipped, "1"));
}

void DeleteUserFiles(const std::filesystem::path& apppath, std::string_view name) {
    try {
        CheckNameUsableInFileNames(name);
    } catch (const UserError&) {
        return; // such a name never had files, and must not reach a path
    }
    for (std::string_view suffix : {"paper.dat", "note.dat", "fescheck.dat", "fesmemo.dat", "fesday.dat"}) {
        std::error_code ignored;
        std::filesystem::remove(UserFilePath(apppath, name, suffix), ignored);
    }
}

} // namespace tlv
