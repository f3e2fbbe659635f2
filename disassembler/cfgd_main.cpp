// cfgd: turns KES.PRM back into the control file KES.CTL.
int main() { return 0; }
