/*
 * Holds the one process-wide object whose loaded signal timers can wait on.
 */
#include "forms/WindowLoads.h"

WindowLoads& WindowLoads::instance() {
    static WindowLoads value;
    return value;
}
