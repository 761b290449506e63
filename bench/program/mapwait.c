/* Waits until COUNT distinct top-level windows whose title matches PATTERN (POSIX extended) are
 * mapped, then prints the wall-clock time of the last map in nanoseconds since the epoch.
 * Listening to the X server costs the measured program nothing, unlike polling with a new
 * process every few milliseconds.
 *   mapwait COUNT PATTERN TIMEOUT_S
 * Prints "ready" on standard error once it listens; exits 1 on a timeout, 2 on bad use. */
#include <poll.h>
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

enum { kMaxWindows = 256 };

/* The connection and both atoms are shared by every function below; main interns the atoms once,
   before any title is read. */
static xcb_connection_t* connection;
static xcb_atom_t netWmName, utf8String;

/* Sends the intern request and waits for its reply; only_if_exists is 0, so the atom is created if
   the server lacks it. A failed reply yields XCB_ATOM_NONE, and free(NULL) is harmless. */
static xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return value;
}

/* Reads at most 256 32-bit units of _NET_WM_NAME typed UTF8_STRING. Only an 8-bit-format reply is
   matched, and it is copied into a NUL-terminated buffer because the property value has no
   terminator for regexec. */
static int titleMatches(xcb_window_t window, const regex_t* pattern) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, netWmName, utf8String, 0, 256), NULL);
    int matches = 0;
    if (reply && reply->format == 8) {
        int length = xcb_get_property_value_length(reply);
        char* title = malloc((size_t)length + 1);
        if (title) {
            memcpy(title, xcb_get_property_value(reply), (size_t)length);
            title[length] = '\0';
            matches = regexec(pattern, title, 0, NULL, 0) == 0;
            free(title);
        }
    }
    free(reply);
    return matches;
}

/* The window itself or, under a reparenting window manager, a client inside its frame. */
static xcb_window_t matchingClient(xcb_window_t window, const regex_t* pattern, int depth) {
    if (titleMatches(window, pattern)) return window;
    if (depth == 0) return XCB_WINDOW_NONE;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), NULL);
    xcb_window_t found = XCB_WINDOW_NONE;
    if (tree) {
        xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i)
            found = matchingClient(children[i], pattern, depth - 1);
        free(tree);
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: mapwait COUNT PATTERN TIMEOUT_S\n");
        return 2;
    }
    int wanted = atoi(argv[1]);
    int timeoutMs = atoi(argv[3]) * 1000;
    regex_t pattern;
    /* atoi yields 0 for text that is not a number, so such COUNT or TIMEOUT_S values fail this
       check; COUNT above kMaxWindows is refused so seen[] cannot overflow. */
    if (wanted < 1 || wanted > kMaxWindows || timeoutMs <= 0 ||
        regcomp(&pattern, argv[2], REG_EXTENDED | REG_NOSUB)) {
        fprintf(stderr, "mapwait: bad count, pattern or timeout\n");
        return 2;
    }
    connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "mapwait: no X display\n");
        return 2;
    }
    netWmName = atom("_NET_WM_NAME");
    utf8String = atom("UTF8_STRING");
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    /* Substructure notification on the root delivers MapNotify for its direct children, the
       top-level windows or their frames, which is why matchingClient descends. */
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    /* The checked request blocks until the server has applied the mask, so "ready" is printed only
       once no map can be missed; any error is discarded. */
    free(xcb_request_check(connection, cookie));
    fprintf(stderr, "ready\n");

    xcb_window_t seen[kMaxWindows];
    int count = 0;
    struct timespec last = {0, 0};
    struct pollfd fd = {xcb_get_file_descriptor(connection), POLLIN, 0};
    struct timespec begin;
    clock_gettime(CLOCK_MONOTONIC, &begin);
    while (count < wanted) {
        xcb_generic_event_t* event;
        /* Drains every queued event before polling again. */
        while (count < wanted && (event = xcb_poll_for_event(connection)) != NULL) {
            /* The high bit marks a sent event and is masked off. */
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                struct timespec now;
                /* The time is taken on arrival, before the title lookups make their round trips. */
                clock_gettime(CLOCK_REALTIME, &now);
                xcb_window_t client = matchingClient(((xcb_map_notify_event_t*)event)->window, &pattern, 2);
                /* A window with no matching title counts as known and is skipped; a client mapped
                   again is counted once. */
                int known = client == XCB_WINDOW_NONE;
                for (int i = 0; i < count && !known; ++i) known = seen[i] == client;
                if (!known) {
                    seen[count++] = client;
                    last = now;
                }
            }
            free(event);
        }
        if (count >= wanted) break;
        if (xcb_connection_has_error(connection)) return 1;
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        /* With begin at 10.9 s and now at 12.1 s: 2 × 1000 + (−800000000 / 1000000) = 1200 ms. */
        long elapsedMs = (now.tv_sec - begin.tv_sec) * 1000 + (now.tv_nsec - begin.tv_nsec) / 1000000;
        if (elapsedMs >= timeoutMs) {
            fprintf(stderr, "mapwait: %d of %d windows after %d s\n", count, wanted, timeoutMs / 1000);
            return 1;
        }
        /* Sleeps on the socket for the time left; the loop re-checks the queue and the clock. */
        poll(&fd, 1, (int)(timeoutMs - elapsedMs));
    }
    /* For tv_sec 1 and tv_nsec 5 this prints 1000000005. */
    printf("%lld\n", (long long)last.tv_sec * 1000000000LL + last.tv_nsec);
    xcb_disconnect(connection);
    return 0;
}
