// Opened by the leak checker's test after start-up, so each thread's copy of these is a block that the C library
// takes from the heap at the thread's first use.
thread_local long values[3];

extern "C" long* LateThreadLocals() { return values; }
