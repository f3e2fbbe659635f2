// cfgc: assembles a control file into KES.PRM and KES_DEF.KBD.
int main() { return 0; }
