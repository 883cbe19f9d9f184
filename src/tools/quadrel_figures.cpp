/*
 * Prints the usage line when no command is given; exits with status 2.
 */
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: quadrel-figures tiles OUTDIR [--angle A]\n");
        return 2;
    }
    return 2;
}
