# The whole-program benches' program folder: one user, "bench", with automatic login, all eleven
# floating windows shown with the first shipped skin of each kind, and the tray tip's skin set.
# Source it; make_folder FOLDER copies $TOLVANE_DIST there and adds the user.

# The eleven windows: key, title.
keys=(clock wea mon cpu ram dir call note info life paper)
titles='^(时钟|天气预报|日历|CPU使用率|内存情况|硬盘空间|通讯录速览|便条本|信息栏|生活之友|壁纸控制)$'

# A program folder whose user shows every window, laid out in a grid on a 1280 × 800 screen.
make_folder() {
    local app=$1 columns="" values="" i=0 key skin
    cp -a "$TOLVANE_DIST/." "$app"
    for key in "${keys[@]}"; do
        skin=$(cd "$app/皮肤" && ls -- *".qs$key" 2>/dev/null | head -n 1)
        [ -n "$skin" ] || { echo "no shipped .qs$key skin" >&2; exit 1; }
        columns+=", isfu${key}show, fu${key}left, fu${key}top, fu${key}tou, qsfu${key}"
        values+=", 1, $((20 + (i % 4) * 310)), $((20 + (i / 4) * 250)), 10, '${skin//\'/\'\'}'"
        i=$((i + 1))
    done
    skin=$(cd "$app/皮肤" && ls -- *.qsicon | head -n 1)
    sqlite3 "$app/data/table.db" "insert into tableuser (ID, name, isnopassword, isautologin, bao, iseye,
        papermin, papersec, ispapershowing, festipday, birthtipday, isfestip, isbirthtip, weahour,
        lifesec, notesec, infosec, cpumsec, ramsec, dirsec, qsicon$columns)
        values (1, 'bench', 1, 1, 'one', 1, 5, 0, 0, 7, 7, 1, 1, 1, 20, 10, 10, 1000, 2, 2,
        '${skin//\'/\'\'}'$values)"
    for suffix in fesday.dat fesmemo.dat fescheck.dat fescheck2.dat paper.dat note.dat; do
        printf '' >"$app/data/bench$suffix"
    done
}

# For a bench script: the private X server of tests/e2e/lib.sh (window manager, tray host, every
# process ended at exit) with the eleven windows' folder in $E2E_APP, and the folder OUT made.
#   bench_display_and_folder HERE OUT
bench_display_and_folder() {
    source "$1/tests/e2e/lib.sh"
    e2e_setup
    rm -rf "$E2E_APP"
    make_folder "$E2E_APP"
    mkdir -p "$2"
}
