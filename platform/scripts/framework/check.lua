-- Readers for what comes from a server: each gives a value of its type, whatever it is handed.

local check = {}

local function reader(wanted, fallback)
    return function(value)
        if type(value) == wanted then
            return value
        end
        return fallback
    end
end

check.text = reader("string", "")
check.number = reader("number", 0)
check.flag = reader("boolean", false)
check.table = reader("table", {})

return check
