// symbolized: prints its own stack as a sanitizer report does. Its test passes only if the stack
// names main with this file and line, which takes llvm-symbolizer: without it a report of the fuzz
// target would give addresses alone.
#include <sanitizer/common_interface_defs.h>

int main()
{
    __sanitizer_print_stack_trace();
    return 0;
}
