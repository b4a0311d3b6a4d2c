/*
 * Reads whole files, and makes folders and files that are private to their owner.
 */
#include "server/base/Files.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace server {

std::optional<std::string> readFile(const fs::path& file)
{
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder as a stream can succeed, hence the check for a regular file.
    if (!fs::is_regular_file(file, error) || !stream)
        return std::nullopt;
    // Not `<< rdbuf()`, which counts an empty file as a failure.
    std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        return std::nullopt;
    return content;
}

fs::path privateFolder(const fs::path& folder)
{
    // True only when the folder was made just now; one that already exists keeps its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    return fs::absolute(folder);
}

void writePrivateFile(const fs::path& file, const std::string& content, Existing existing)
{
    // `mkstemp` creates the draft for its owner alone. It lies beside the target because `rename`
    // and `link` cannot cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        throw std::runtime_error("cannot write " + file.string());
    bool done = write(descriptor, content.data(), content.size()) == std::ssize(content);
    close(descriptor);

    if (done && existing == Existing::Replace)
        done = rename(draft.c_str(), file.c_str()) == 0;
    else if (done)
        done = link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST;
    unlink(draft.c_str());
    if (!done)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace server
