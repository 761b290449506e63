#!/usr/bin/python3
"""Real libraries read what the program writes: python3-vobject reads the contacts' vCard file and
a card it wrote comes in through --import-contacts; python3-icalendar reads the calendar file, and
its birthdays and festivals, expanded by their rules, fall on exactly the dates that `tolvane --day`
lists them on."""
import datetime
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

import icalendar
import vobject
from dateutil.rrule import rrulestr

DIST = os.environ["TOLVANE_DIST"]
failures = []


SOLAR_TERM_LINE = re.compile(
    "(小寒|大寒|立春|雨水|惊蛰|春分|清明|谷雨|立夏|小满|芒种|夏至|小暑|大暑|立秋|处暑|白露|秋分|寒露|霜降|立冬|小雪|大雪|冬至)"
    " [0-2][0-9]:[0-5][0-9]")


def check(condition, message):
    if not condition:
        failures.append(message)


def write_list(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("gbk"))


def tolvane(*args):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    return subprocess.run([os.path.join(app, "tolvane"), *args], capture_output=True, text=True, env=env)


root = tempfile.mkdtemp(prefix="tolvane-interop.")
try:
    app = os.path.join(root, "app")
    shutil.copytree(DIST, app, symlinks=True)
    data = os.path.join(app, "data")
    db = sqlite3.connect(os.path.join(data, "table.db"))
    for uid, name in ((1, "ann"), (2, "bob")):
        db.execute("insert into tableuser (ID, name, isnopassword, isfestip, isbirthtip, festipday, birthtipday) "
                   "values (?, ?, 1, 1, 1, 7, 7)", (uid, name))
        with open(os.path.join(data, "fesmemo.dat"), "rb") as f:
            standard = f.read().decode("gbk").split("\r\n")[:-1]
        # Every standard entry on but the tenth.
        write_list(os.path.join(data, name + "fescheck.dat"), ["0" if i == 9 else "1" for i in range(len(standard))])
        write_list(os.path.join(data, name + "fesmemo.dat"), ["我们的纪念日", "关掉的节", "闰日节"])
        write_list(os.path.join(data, name + "fesday.dat"), ["6.15", "7.7", "2.29"])
        write_list(os.path.join(data, name + "fescheck2.dat"), ["1", "0", "1"])
    db.execute("insert into tablegroup (ID, name, userid) values (1, '朋友, 老', 1)")
    contacts = [
        ("张三", "13800138000", "1990", "5", "3"),
        ("O'Brien; Jr", "010-1234", "1992", "2", "29"),
        ("无生日", "", "", "", ""),
        ("无年份", "", "", "12", "31"),
    ]
    for name, mobile, year, month, day in contacts:
        db.execute("insert into tablecall (userid, groupid, name, sex, mobilephone, birthyear, birthmon, birthday) "
                   "values (1, 1, ?, '男', ?, ?, ?, ?)", (name, mobile, year, month, day))
    db.execute("insert into tabletip (userid, time, timepointhour, timepointmin, date, dateweek1, dateweek5, "
               "istipmemo, tipmemo) values (1, 'point', 9, 30, 'week', 1, 1, 1, '周报')")
    db.commit()

    # Contacts out, read by vobject.
    vcf = os.path.join(root, "ann.vcf")
    r = tolvane("--export-contacts", vcf, "--user", "ann")
    check(r.returncode == 0, "--export-contacts failed: " + r.stderr)
    with open(vcf, encoding="utf-8") as f:
        cards = list(vobject.readComponents(f.read()))
    check(len(cards) == len(contacts), "vobject read %d cards" % len(cards))
    for card, (name, mobile, year, month, day) in zip(cards, contacts):
        check(card.fn.value == name, "FN %r" % card.fn.value)
        check(card.categories.value == ["朋友, 老"], "CATEGORIES %r" % card.categories.value)
        if mobile:
            check(card.tel.value == mobile and "CELL" in card.tel.params["TYPE"], "TEL of %s" % name)
        if year:
            check(card.bday.value == "%s-%02d-%02d" % (year, int(month), int(day)), "BDAY %r" % card.bday.value)
        elif month:
            check(card.bday.value == "--%02d%02d" % (int(month), int(day)), "BDAY %r" % card.bday.value)

    # A card vobject wrote comes in.
    card = vobject.vCard()
    card.add("fn").value = "李四, 小"
    card.add("n").value = vobject.vcard.Name(family="李", given="四")
    tel = card.add("tel")
    tel.value = "139 0000 1111"
    tel.type_param = "CELL"
    card.add("email").value = "li@example.org"
    card.add("bday").value = "1988-08-08"
    card.add("categories").value = ["同学"]
    vin = os.path.join(root, "in.vcf")
    with open(vin, "w", encoding="utf-8") as f:
        f.write(card.serialize())
    r = tolvane("--import-contacts", vin, "--user", "bob")
    check(r.returncode == 0 and r.stdout.startswith("read 1 cards, added 1, skipped 0"), "import: " + r.stdout + r.stderr)
    row = db.execute("select c.name, mobilephone, email, birthyear, birthmon, birthday, g.name from tablecall c "
                     "join tablegroup g on c.groupid = g.ID where c.userid = 2").fetchall()
    check(row == [("李四, 小", "139 0000 1111", "li@example.org", "1988", "8", "8", "同学")], "imported %r" % row)

    # Calendar out, read by icalendar, expanded and compared with --day.
    ics = os.path.join(root, "ann.ics")
    r = tolvane("--export-calendar", ics, "--user", "ann", "--years", "2")
    check(r.returncode == 0, "--export-calendar failed: " + r.stderr)
    with open(ics, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    first_year = datetime.date.today().year
    start, end = datetime.date(first_year, 1, 1), datetime.date(first_year + 1, 12, 31)
    expected = {}  # date -> names the calendar puts there
    tasks = 0
    for event in calendar.walk("VEVENT"):
        categories = event.get("CATEGORIES")
        category = str(categories.cats[0]) if hasattr(categories, "cats") else str(categories)
        dtstart = event.decoded("DTSTART")
        if category == "任务":
            tasks += 1
            check(isinstance(dtstart, datetime.datetime) and dtstart.hour == 9 and dtstart.minute == 30,
                  "task start %r" % dtstart)
            check(event.get("RRULE").to_ical().decode() == "FREQ=WEEKLY;BYDAY=MO,FR", "task rule")
            continue
        check(not isinstance(dtstart, datetime.datetime), "all-day event %s" % event.get("SUMMARY"))
        if "RRULE" in event:
            rule = rrulestr(event.get("RRULE").to_ical().decode(),
                            dtstart=datetime.datetime.combine(dtstart, datetime.time()))
            dates = [d.date() for d in rule.between(datetime.datetime.combine(start, datetime.time()),
                                                    datetime.datetime.combine(end, datetime.time()), inc=True)]
        else:
            dates = [dtstart]
        for d in dates:
            expected.setdefault(d, []).append(str(event.get("SUMMARY")))
    check(tasks == 1, "%d task events" % tasks)
    # Every day with an event, and as many days without.
    days = sorted(expected)
    everyday = [start + datetime.timedelta(days=n) for n in range((end - start).days + 1)]
    random.seed(7)
    days += random.sample([d for d in everyday if d not in expected], 40)
    for d in days:
        r = tolvane("--day", "%d-%d-%d" % (d.year, d.month, d.day), "--user", "ann")
        # --day names the solar term of the day first ("清明 09:12"); the calendar carries no terms.
        listed = [line for line in r.stdout.splitlines() if not SOLAR_TERM_LINE.fullmatch(line)]
        if sorted(listed) != sorted(expected.get(d, [])):
            failures.append("%s: --day lists %r, the calendar %r" % (d, listed, expected.get(d, [])))
            if len(failures) > 10:
                break
    check(any("张三的生日" in v for v in expected.values()), "no birthday of 张三 in the calendar")
    check(any("春节" in v for v in expected.values()), "no 春节 in the calendar")
finally:
    shutil.rmtree(root, ignore_errors=True)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
