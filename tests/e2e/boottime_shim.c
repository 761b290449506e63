/* Preloaded into the program by settings_update.sh: the machine's running time (CLOCK_BOOTTIME)
 * reads TOLVANE_E2E_BOOTTIME seconds when the program starts, so the eye-care minute (a whole
 * hour of uptime) can be reached in a test. Every other clock is left alone. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

typedef int (*clock_gettime_fn)(clockid_t, struct timespec*);

static clock_gettime_fn real;
static struct timespec start;
static long startAt;

__attribute__((constructor)) static void remember_start(void) {
    real = (clock_gettime_fn)dlsym(RTLD_NEXT, "clock_gettime");
    real(CLOCK_BOOTTIME, &start);
    const char* value = getenv("TOLVANE_E2E_BOOTTIME");
    startAt = value ? atol(value) : 0;
}

int clock_gettime(clockid_t id, struct timespec* ts) {
    int result = real(id, ts);
    if (id == CLOCK_BOOTTIME && result == 0) ts->tv_sec = ts->tv_sec - start.tv_sec + startAt;
    return result;
}
