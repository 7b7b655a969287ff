# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The flow of flow_phases, through a Selenium client, for comparison.

Starts chromium through chromedriver with Punchtally's launch arguments and
page-load strategy, signs in to a running stand-in portal, fills and submits
the criteria, reads the result's body text and quits, timing each part. Prints
one line of "name=milliseconds" fields, as flow_phases does.
Usage: /usr/bin/python3 selenium_flow.py PORTAL_BASE_URL  (python3-selenium)
"""
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as seen
from selenium.webdriver.support.ui import WebDriverWait

LAUNCH_ARGUMENTS = ["--headless=new", "--start-maximized", "--disable-gpu"]
if os.geteuid() == 0:
    LAUNCH_ARGUMENTS.append("--no-sandbox")
LAUNCH_ARGUMENTS.append("--disable-dev-shm-usage")


def milliseconds(start, end):
    return round((end - start) * 1000)


def main(base):
    base = base.rstrip("/")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in LAUNCH_ARGUMENTS:
        options.add_argument(argument)
    options.page_load_strategy = "eager"

    start = time.monotonic()
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    session_started = time.monotonic()
    wait = WebDriverWait(driver, 20)
    driver.get(base + "/")
    wait.until(seen.visibility_of_element_located((By.ID, "floatingInput"))).send_keys("demo.manager")
    driver.find_element(By.XPATH, "//button[contains(.,'Next')]").click()
    wait.until(seen.visibility_of_element_located((By.ID, "floatingPassword"))).send_keys("punchtally-demo")
    wait.until(seen.element_to_be_clickable((By.XPATH, "//button[contains(.,'Sign In')]"))).click()
    wait.until(lambda current: "Login" not in current.title)
    signed_in = time.monotonic()
    driver.get(base + "/Report/Select/115")
    for field, date in (("f1", "03-04-2024"), ("f2", "03-10-2024")):
        box = wait.until(seen.visibility_of_element_located((By.ID, field)))
        box.clear()
        box.send_keys(date)
    driver.find_element(By.ID, "criteria").submit()
    wait.until(lambda current: "pyrPunch.cfm" in current.current_url)
    submitted = time.monotonic()
    body = driver.execute_script("return document.body.innerText;")
    read = time.monotonic()
    driver.quit()
    closed = time.monotonic()
    print("start=%d sign_in=%d fill_and_submit=%d read=%d quit=%d flow=%d lines=%d" % (
        milliseconds(start, session_started), milliseconds(session_started, signed_in),
        milliseconds(signed_in, submitted), milliseconds(submitted, read), milliseconds(read, closed),
        milliseconds(start, read), len(body.splitlines())))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__.split("\n")[-2] + "\n")
        sys.exit(2)
    main(sys.argv[1])
