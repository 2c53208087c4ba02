#!/usr/bin/python3
"""Compares the --json line of a codeplug with its three workbooks, cell by cell.

check_json.py JSON_FILE CONTACTS.xls CHANNELS.xls LISTS.xls
The JSON is read with Python's json module, the workbooks with xlrd. The channels workbook must
have been written with --analog-scan-lists, so that both sheets name scan lists. Prints every
difference and exits 1 when there is one.
"""
import json
import sys

import xlrd

DIGITAL_KEYS = [
    "no", "name", "digital_id", "color_code", "time_slot", "scan_list", "auto_scan_start",
    "rx_only", "talk_around", "lone_worker", "vox", "rx_frequency", "rx_ref_frequency",
    "group_list", "emergency_alarm_indication", "emergency_alarm_ack",
    "emergency_call_indication", "tx_frequency", "tx_ref_frequency", "contact",
    "emergency_system", "power_level", "tx_admit", "tx_timeout", "tot_rekey_time",
    "tot_pre_alert_time", "private_call_confirmed", "data_call_confirmed"]
ANALOG_KEYS = [
    "no", "name", "squelch_level", "channel_band", "personality_list", "scan_list",
    "auto_scan_start", "rx_only", "talk_around", "lone_worker", "vox", "scrambler", "emp_de_emp",
    "rx_frequency", "rx_tone_type", "rx_tone", "rx_ref_frequency", "rx_squelch_mode",
    "monitor_squelch_mode", "channel_switch_squelch_mode", "tx_frequency", "tx_tone_type",
    "tx_tone", "tx_ref_frequency", "power_level", "tx_admit", "reverse_burst", "tx_timeout",
    "tot_rekey_time", "tot_pre_alert_time", "ctcss_tail_revert_option"]

problems = []


def rows(sheet):
    """Every row below the header as cell values, a missing or empty cell as ""."""
    out = []
    for r in range(1, sheet.nrows):
        out.append([sheet.cell_value(r, c) if c < sheet.row_len(r) else ""
                    for c in range(sheet.ncols)])
    return out


def reference(value):
    """A digital channel's reference as the workbook writes it."""
    if value["index"] == 0 or value["name"] is None:
        return "None"
    return value["name"]


def member(value, word):
    """A member slot as the lists workbook writes it."""
    if value is None:
        return ""
    if value["name"] is None:
        return "(no %s %d)" % (word, value["index"])
    return value["name"]


def setting(value):
    return value if isinstance(value, str) else member(value, "channel")


def compare(what, expected, got):
    if expected != got:
        problems.append("%s: JSON gives %r, the workbook %r" % (what, expected, got))


def check_contacts(data, book):
    sheet_rows = rows(book.sheet_by_name("Contacts"))
    compare("contact count", len(data["contacts"]), len(sheet_rows))
    for i, (c, row) in enumerate(zip(data["contacts"], sheet_rows)):
        compare("contact %d" % (i + 1),
                [str(i + 1), c["name"], c["call_type"], str(c["id"]), c["receive_tone"]], row)


def channel_cells(channel, keys):
    cells = []
    for key in keys:
        value = channel[key]
        if isinstance(value, dict):
            value = reference(value)
        elif isinstance(value, int):
            value = float(value)  # the digital time-out: a number cell
        cells.append(value)
    return cells


def check_channels(data, book):
    for mode, sheet_name, keys in (("digital", "Digital Channel", DIGITAL_KEYS),
                                   ("analog", "Analog Channel", ANALOG_KEYS)):
        channels = [c for c in data["channels"] if c["mode"] == mode]
        sheet_rows = rows(book.sheet_by_name(sheet_name))
        compare("%s channel count" % mode, len(channels), len(sheet_rows))
        for c, row in zip(channels, sheet_rows):
            compare("%s channel %s" % (mode, c["no"]), channel_cells(c, keys), row)
    indexes = [c["index"] for c in data["channels"]]
    compare("channel indexes", list(range(1, len(indexes) + 1)), indexes)


def padded(cells, width):
    return cells + [""] * (width - len(cells))


def check_lists(data, book):
    zones = rows(book.sheet_by_name("Zones"))
    compare("zone count", len(data["zones"]), len(zones))
    for i, (z, row) in enumerate(zip(data["zones"], zones)):
        cells = [str(i + 1), z["name"]] + [member(m, "channel") for m in z["channels"]]
        compare("zone %d" % (i + 1), padded(cells, 18), padded(row, 18))
    scans = rows(book.sheet_by_name("Scan Lists"))
    compare("scan list count", len(data["scan_lists"]), len(scans))
    for i, (s, row) in enumerate(zip(data["scan_lists"], scans)):
        cells = [str(i + 1), s["name"], setting(s["priority_channel_1"]),
                 setting(s["priority_channel_2"]), setting(s["tx_designated_channel"])]
        cells += [member(m, "channel") for m in s["channels"]]
        compare("scan list %d" % (i + 1), padded(cells, 36), padded(row, 36))
    groups = rows(book.sheet_by_name("RX Group Lists"))
    compare("group list count", len(data["group_lists"]), len(groups))
    for i, (g, row) in enumerate(zip(data["group_lists"], groups)):
        cells = [str(i + 1), g["name"]] + [member(m, "contact") for m in g["contacts"]]
        compare("group list %d" % (i + 1), padded(cells, 34), padded(row, 34))


def main(json_path, contacts, channels, lists):
    with open(json_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if len(lines) != 2 or lines[1] != "":
        print("expected exactly one line of JSON, got %d lines" % (len(lines) - 1))
        return 1
    data = json.loads(lines[0])
    check_contacts(data, xlrd.open_workbook(contacts))
    check_channels(data, xlrd.open_workbook(channels))
    check_lists(data, xlrd.open_workbook(lists))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
