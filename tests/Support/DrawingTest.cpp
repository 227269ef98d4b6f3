/// Mesa keeps a few caches in static variables. Were it unloaded with each context, the leak checker
/// would find them lost, so in the tests no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
