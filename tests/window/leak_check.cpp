// The system's GL driver and message bus leak a few bytes as they are unloaded, and by then there is no name
// to suppress them by. So what opens a window runs without the leak check; the other tests keep it.
extern "C" int __lsan_is_turned_off() { return 1; }  // NOLINT(bugprone-reserved-identifier)
