#pragma once
// How many destructors of thread_local objects threads other than the main
// one registered (with the C library, at each object's first use in a
// thread) since the app test program started: the C library ends the
// program when it cannot get the memory for such a registration, so no
// thread the program starts may need one.

namespace vantrel::testing {

long thread_exit_registrations_off_main();

}  // namespace vantrel::testing
