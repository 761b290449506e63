// The chime on libcanberra: the file alone (no event id, so no theme sound stands in for it), waited
// for through the finish callback; when it cannot be played, the sound theme's bell.
#include "platform/linux_platform.h"

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace tlv {
namespace {

// A sound that has not ended by then is cut off, so a stuck sound server never freezes the program.
constexpr std::chrono::seconds kLongestSound{10};
constexpr std::uint32_t kSoundId = 1;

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
    void operator()(ca_proplist* props) const { ca_proplist_destroy(props); }
};

// One context for the whole run, never destroyed: destroying it unloads the sound backend (and ALSA
// with it) while the backend's own playback thread may still be running in that code, which crashed
// the program now and then after a chime.
ca_context* soundContext() {
    static ca_context* const context = [] {
        ca_context* raw = nullptr;
        if (ca_context_create(&raw) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
        ca_context_change_props(raw, CA_PROP_APPLICATION_NAME, "Tolvane", nullptr);
        return raw;
    }();
    return context;
}

// Plays one sound described by a property and waits for its end; true when it played. A sound cut
// off after kLongestSound may still report its end later, so its record is then left alive.
bool playAndWait(ca_context* context, const char* property, const std::string& value) {
    ca_proplist* raw = nullptr;
    if (ca_proplist_create(&raw) != CA_SUCCESS) return false;
    std::unique_ptr<ca_proplist, PropsDeleter> props(raw);
    ca_proplist_sets(props.get(), property, value.c_str());
    ca_proplist_sets(props.get(), CA_PROP_CANBERRA_CACHE_CONTROL, "never");

    auto playing = std::make_unique<Playing>();
    if (ca_context_play_full(context, kSoundId, props.get(), onFinished, playing.get()) != CA_SUCCESS)
        return false;
    std::unique_lock lock(playing->mutex);
    auto ended = [&] { return playing->done; };
    if (!playing->ended.wait_for(lock, kLongestSound, ended)) {
        lock.unlock();
        ca_context_cancel(context, kSoundId);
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
