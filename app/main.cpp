// Mirevo: hands control to the program's entry routine.
#include "presentation/program_entry.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
