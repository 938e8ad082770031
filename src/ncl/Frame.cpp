// temporary
int frameProbe() { return 0; }
