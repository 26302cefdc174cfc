// Program entry of the command-line processor.
#include "app/front_end.h"

int main(int argc, char** argv) { return vantrel::run_program(argc, argv); }
