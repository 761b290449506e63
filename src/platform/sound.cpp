// The chime on libcanberra: the file alone (no event id, so no theme sound stands in for it), waited
// for through the finish callback; when it cannot be played, the sound theme's bell. The library is
// loaded at the first chime: linked, it and the six libraries it brings (vorbisfile, Vorbis, Ogg,
// TDB, ltdl, pthread) were loaded and bound before the first window at every start, for a sound an
// hour later.
#include "platform/linux_platform.h"

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace tlv {
namespace {

// A sound that has not ended by then is cut off, so a stuck sound server never freezes the program.
constexpr std::chrono::seconds kLongestSound{10};
constexpr std::uint32_t kSoundId = 1;

// The functions of libcanberra the chime uses, looked up once; null when the library cannot be
// loaded (then there is no chime, as when the sound server refuses it).
struct Canberra {
    decltype(&ca_context_create) contextCreate;
    decltype(&ca_context_change_props) contextChangeProps;
    decltype(&ca_context_play_full) contextPlayFull;
    decltype(&ca_context_cancel) contextCancel;
    decltype(&ca_proplist_create) proplistCreate;
    decltype(&ca_proplist_sets) proplistSets;
    decltype(&ca_proplist_destroy) proplistDestroy;
};

template <class Function> bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const Canberra* canberra() {
    static const std::optional<Canberra> functions = []() -> std::optional<Canberra> {
        // Never closed: the sound backend's threads run in it for the rest of the run.
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Canberra c{};
        if (!lookUp(library, "ca_context_create", c.contextCreate) ||
            !lookUp(library, "ca_context_change_props", c.contextChangeProps) ||
            !lookUp(library, "ca_context_play_full", c.contextPlayFull) ||
            !lookUp(library, "ca_context_cancel", c.contextCancel) ||
            !lookUp(library, "ca_proplist_create", c.proplistCreate) ||
            !lookUp(library, "ca_proplist_sets", c.proplistSets) ||
            !lookUp(library, "ca_proplist_destroy", c.proplistDestroy))
            return std::nullopt;
        return c;
    }();
    return functions ? &*functions : nullptr;
}

struct Playing {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    int result = CA_SUCCESS;
};

void onFinished(ca_context*, std::uint32_t, int error, void* data) {
    auto& playing = *static_cast<Playing*>(data);
    std::lock_guard lock(playing.mutex);
    playing.done = true;
    playing.result = error;
    playing.ended.notify_all();
}

struct PropsDeleter {
    void operator()(ca_proplist* props) const { canberra()->proplistDestroy(props); }
};

// One context for the whole run, never destroyed: destroying it unloads the sound backend (and ALSA
// with it) while the backend's own playback thread may still be running in that code, which crashed
// the program now and then after a chime.
ca_context* soundContext() {
    static ca_context* const context = [] {
        ca_context* raw = nullptr;
        if (!canberra() || canberra()->contextCreate(&raw) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        canberra()->contextChangeProps(raw, CA_PROP_APPLICATION_NAME, "Tolvane", nullptr);
        return raw;
    }();
    return context;
}

// Plays one sound described by a property and waits for its end; true when it played. A sound cut
// off after kLongestSound may still report its end later, so its record is then left alive.
bool playAndWait(ca_context* context, const char* property, const std::string& value) {
    ca_proplist* raw = nullptr;
    if (canberra()->proplistCreate(&raw) != CA_SUCCESS) return false;
    std::unique_ptr<ca_proplist, PropsDeleter> props(raw);
    canberra()->proplistSets(props.get(), property, value.c_str());
    canberra()->proplistSets(props.get(), CA_PROP_CANBERRA_CACHE_CONTROL, "never");

    auto playing = std::make_unique<Playing>();
    if (canberra()->contextPlayFull(context, kSoundId, props.get(), onFinished, playing.get()) != CA_SUCCESS)
        return false;
    std::unique_lock lock(playing->mutex);
    auto ended = [&] { return playing->done; };
    if (!playing->ended.wait_for(lock, kLongestSound, ended)) {
        lock.unlock();
        canberra()->contextCancel(context, kSoundId);
        (void)playing.release(); // the backend may still call onFinished with it
        return true;
    }
    return playing->result == CA_SUCCESS;
}

// The chime, start to end, on its own thread.
void playBlocking(const std::filesystem::path& file) {
    ca_context* context = soundContext();
    if (!context) return;
    if (!playAndWait(context, CA_PROP_MEDIA_FILENAME, file.string()))
        playAndWait(context, CA_PROP_EVENT_ID, "bell");
}

} // namespace

void LinuxPlatform::playSound(const std::filesystem::path& file) {
    // The chime timer's handler returns at once: waiting up to the sound's end there held that
    // timer, and every other, for as long as the sound (or a stuck sound server) took.
    // An hour apart, the previous chime has long ended: the join returns at once.
    if (chime_.joinable()) chime_.join();
    chime_ = std::thread(playBlocking, file);
}

} // namespace tlv
